#include "shell/FileDialogs.h"

#include "libraries/FileTypeFilter.h"

#include <QFileDialog>

namespace {

const QString PictureFilter = QStringLiteral(
    "All (*.gif;*.jpg;*.jpeg)|*.gif;*.jpg;*.jpeg|GIF Image (*.gif)|*.gif|"
    "JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg");

} // namespace

FileDialogs::~FileDialogs() = default;

QString PlatformFileDialogs::openPicture(QWidget *parent)
{
    return QFileDialog::getOpenFileName(parent, QString(), QString(),
                                        NameFiltersFromBars(PictureFilter).join(QStringLiteral(";;")));
}
