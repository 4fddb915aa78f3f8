/*
 * Lets the user pick a folder in Qt's own file dialog. Execute opens it at FolderName if that is
 * an existing folder, otherwise at the place rootFolder derives from Root. After a choice it
 * writes the path back to FolderName, so the next Execute on the same object starts there, and
 * keeps the last path component as the display name.
 */
#include "libraries/TBrowseForFolder.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QStandardPaths>

namespace {

QString standardFolder(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location);
}

void addStatusLine(QFileDialog &dialog, const QString &text)
{
    // The cast gives null if the dialog has no grid layout, and the dialog then simply opens
    // without the status line.
    auto *grid = qobject_cast<QGridLayout *>(dialog.layout());
    if (!grid)
        return;
    auto *status = new QLabel(text, &dialog);
    status->setObjectName(QStringLiteral("statusText"));
    // Rows count from 0, so rowCount() is the first free row: with rows 0 to 3 the label goes into
    // row 4, across all columns.
    grid->addWidget(status, grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

TBrowseForFolder::TBrowseForFolder(QWidget *owner) : QObject(owner), m_owner(owner) {}

QString TBrowseForFolder::rootFolder() const
{
    using SP = QStandardPaths;
    switch (Root) {
    case bl_CUSTOM:
        return CustomRoot;
    case bl_DESKTOP:
    case bl_DESKTOPDIRECTORY:
    case bl_COMMON_DESKTOPDIRECTORY:
        return standardFolder(SP::DesktopLocation);
    case bl_PERSONAL:
        return standardFolder(SP::DocumentsLocation);
    case bl_PROGRAMS:
    case bl_STARTMENU:
    case bl_COMMON_STARTMENU:
    case bl_COMMON_PROGRAMS:
        return standardFolder(SP::ApplicationsLocation);
    case bl_STARTUP:
    case bl_COMMON_STARTUP:
        return standardFolder(SP::GenericConfigLocation) + QStringLiteral("/autostart");
    case bl_BITBUCKET:
        return standardFolder(SP::GenericDataLocation) + QStringLiteral("/Trash/files");
    case bl_FONTS:
        return standardFolder(SP::FontsLocation);
    case bl_TEMPLATES:
        return standardFolder(SP::TemplatesLocation);
    case bl_APPDATA:
        return standardFolder(SP::GenericDataLocation);
    case bl_DRIVES:
        return QDir::rootPath();
    // Locations without a case of their own, such as bl_PRINTERS or bl_STANDART, end here.
    default:
        return QDir::homePath();
    }
}

bool TBrowseForFolder::Execute()
{
    QFileDialog dialog(m_owner, Caption);
    // Qt's own dialog on every desktop: it has room for the status line, and it looks
    // the same as the editor's other file dialogs.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setObjectName(QStringLiteral("BrowseForFolder"));

    // Root counts only when this is false. The default FolderName "/" is a folder on Unix systems,
    // so Root takes effect there only after FolderName is emptied or names no folder.
    const bool startsAtFolder = !FolderName.isEmpty() && QFileInfo(FolderName).isDir();
    dialog.setDirectory(startsAtFolder ? FolderName : rootFolder());
    if (!StatusText.isEmpty())
        addStatusLine(dialog, StatusText);

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    // Cleaned before the name is taken, because fileName() of a path ending in "/" is empty.
    FolderName = QDir::cleanPath(dialog.selectedFiles().constFirst());
    const QString name = QFileInfo(FolderName).fileName();
    // The root "/" has no last component, so its path serves as the name.
    m_displayName = name.isEmpty() ? FolderName : name;
    return true;
}
