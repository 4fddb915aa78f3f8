#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Acts on a modal window once it is shown: arm it before the click that opens the
// window, and the action runs inside the window's own event loop. The returned timer
// waits until it is deleted (disarm a window that did not come that way); a window that
// stays open after its action is closed after a while, so that a failing test ends
// instead of hanging.
namespace ModalAnswers {

inline QPointer<QTimer> onModal(const QString &objectName, std::function<void(QWidget &)> action)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, objectName, action] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != objectName || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        QPointer<QWidget> window(modal);
        action(*modal);
        QTimer::singleShot(20000, qApp, [window] {
            if (window && window->isVisible())
                window->close();
        });
    });
    timer->start();
    return timer;
}

} // namespace ModalAnswers
