/*
 * Asks for a picture through Qt's file dialog, after turning the bar-separated file types into the
 * ";;"-joined filter list Qt expects.
 */
#include "shell/FileDialogs.h"

#include "libraries/FileTypeFilter.h"

#include <QFileDialog>

FileDialogs::~FileDialogs() = default;

QString PlatformFileDialogs::openPicture(QWidget *parent, const QString &fileTypes,
                                         const QString &startFolder)
{
    return QFileDialog::getOpenFileName(parent, QString(), startFolder,
                                        NameFiltersFromBars(fileTypes).join(QStringLiteral(";;")));
}
