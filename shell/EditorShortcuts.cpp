#include "shell/EditorShortcuts.h"

#include "shell/EditorControls.h"

#include <QAction>
#include <QKeySequence>

namespace {

// The platform's keys for a standard command, led by the key of the Linux desktops, so
// that a minimal session without a desktop theme has it too and the menu shows it.
void setStandardShortcut(QAction *action, QKeySequence::StandardKey command,
                         const QKeySequence &desktopKey)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(command);
    keys.removeAll(desktopKey);
    keys.prepend(desktopKey);
    action->setShortcuts(keys);
}

} // namespace

void assignEditorShortcuts(const EditorControls &c)
{
    setStandardShortcut(c.menuNewPosotiki, QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N));
    setStandardShortcut(c.LoadMenu, QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
    setStandardShortcut(c.Savemenu, QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S));
    setStandardShortcut(c.menuSaveAs, QKeySequence::SaveAs,
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    setStandardShortcut(c.N15, QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W));
    setStandardShortcut(c.menuitemExit, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Finding the next combination without a picture works like the desktop's find next.
    setStandardShortcut(c.menuNextUncovered, QKeySequence::FindNext, QKeySequence(Qt::Key_F3));
    c.menunewIdiotita->setShortcut(Qt::Key_Insert);
    c.N11->setShortcut(Qt::Key_F2);
    c.N14->setShortcut(Qt::Key_Delete);
}
