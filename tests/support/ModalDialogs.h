#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Acts on the next modal dialog of type Dialog once it is shown, as a user would,
// while the code under test waits in the dialog's exec(). A dialog that the act
// leaves open (a failed check returns early) is cancelled, and when no such dialog
// comes within two seconds, whatever modal window is up is closed, so that no test
// hangs.
template<typename Dialog>
void whenModalShown(std::function<void(Dialog &)> act)
{
    auto tries = std::make_shared<int>(0);
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tries, act] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<Dialog *>(modal)) {
            timer->deleteLater();
            timer->stop();
            const QPointer<Dialog> shown(dialog);
            act(*dialog);
            if (shown && shown->isVisible())
                shown->reject();
            return;
        }
        if (++*tries > 200) {
            timer->deleteLater();
            timer->stop();
            if (modal)
                modal->close();
        }
    });
    timer->start();
}
