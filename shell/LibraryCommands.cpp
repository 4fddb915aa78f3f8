/*
 * Opens the library management dialog when its menu action is triggered. The context is built from
 * the window at each click, so a dialog starts with the data folder, language and message target
 * in force at that moment.
 */
#include "shell/LibraryCommands.h"

#include "libraries/TfrmDiaxeirisiBibiothikis.h"
#include "shell/Tfrmeditor.h"

#include <QAction>

LibraryDialogContext libraryDialogContext(const Tfrmeditor &window)
{
    return {LibraryStore(window.dataFolder()), window.languageTexts(), window.LanguageFile,
            window.messages(), window.linkSender()};
}

LibraryManagementCommand::LibraryManagementCommand(Tfrmeditor &window)
    : QObject(&window), m_window(window)
{
    connect(window.controls().menudiaxBibiolhikis, &QAction::triggered, this,
            &LibraryManagementCommand::menudiaxBibiolhikisClick);
}

void LibraryManagementCommand::menudiaxBibiolhikisClick()
{
    TfrmDiaxeirisiBibiothikis dialog(libraryDialogContext(m_window), &m_window);
    dialog.exec();
}
