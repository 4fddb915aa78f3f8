/*
 * Centres a window's whole frame within its screen's available area.
 */
#include "widgets/WindowPlacement.h"

#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget &window)
{
    if (const QScreen *screen = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        // For a top-level window, move() positions the frame's corner, not the client area's.
        window.move(frame.topLeft());
    }
}
