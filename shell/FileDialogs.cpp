#include "shell/FileDialogs.h"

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

QString PlatformFileDialogs::chooseFolder(QWidget *parent)
{
    return QFileDialog::getExistingDirectory(parent, QStringLiteral("Select Folder"),
                                             QStringLiteral("/"));
}
