#include "shell/FileDialogs.h"

#include "libraries/TBrowseForFolder.h"

#include <QFileDialog>

namespace {

// Each pattern in both cases, since the platform's dialog matches them with case.
const QString PictureFilter = QStringLiteral(
    "All (*.gif *.jpg *.jpeg *.GIF *.JPG *.JPEG);;GIF Image (*.gif *.GIF);;"
    "JPEG Image File (*.jpg *.JPG);;JPEG Image File (*.jpeg *.JPEG)");

} // namespace

FileDialogs::~FileDialogs() = default;

QString PlatformFileDialogs::openPicture(QWidget *parent)
{
    return QFileDialog::getOpenFileName(parent, QString(), QString(), PictureFilter);
}

QString PlatformFileDialogs::chooseFolder(QWidget *parent, const QString &startFolder)
{
    TBrowseForFolder BrowseForFolder1(parent);
    if (!startFolder.isEmpty())
        BrowseForFolder1.FolderName = startFolder;
    return BrowseForFolder1.Execute() ? BrowseForFolder1.FolderName : QString();
}
