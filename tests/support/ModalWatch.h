#pragma once

#include <QApplication>
#include <QTimer>

// While it lives, cancels every modal dialog of type Dialog that comes up and counts
// them: for a step that must not open such a dialog, so that one opened by a fault
// fails the test instead of waiting for an answer.
template<typename Dialog>
class ModalWatch
{
public:
    ModalWatch()
    {
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
                ++m_shown;
                dialog->reject();
            }
        });
        m_poll.start();
    }

    int shown() const { return m_shown; }

private:
    QTimer m_poll;
    int m_shown = 0;
};
