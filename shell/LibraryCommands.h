#pragma once

#include "libraries/LibraryDialogContext.h"

#include <QObject>

class Tfrmeditor;

// What the library dialogs need from the main window, taken when a command makes one
// (the language file and texts change when the modeller asks for another language).
LibraryDialogContext libraryDialogContext(const Tfrmeditor &window);

// The library management command of the Entity menu: makes the management dialog,
// shows it modally and releases it. Owned by the main window.
class LibraryManagementCommand : public QObject
{
    Q_OBJECT

public:
    explicit LibraryManagementCommand(Tfrmeditor &window);

    void menudiaxBibiolhikisClick();

private:
    Tfrmeditor &m_window;
};
