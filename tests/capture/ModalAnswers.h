#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Acts on a modal window once it is shown: arm it before the click that opens the
// window, and the action runs inside the window's own event loop. A window that never
// comes leaves the armed answer waiting until the test ends; one that stays open after
// its action is closed after a while, so that a failing test ends instead of hanging.
namespace ModalAnswers {

inline void onModal(const QString &objectName, std::function<void(QWidget &)> action)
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
}

} // namespace ModalAnswers
