#include "shell/FileDialogs.h"

#include "libraries/FileTypeFilter.h"

#include <QFileDialog>

FileDialogs::~FileDialogs() = default;

QString PlatformFileDialogs::openPicture(QWidget *parent, const QString &fileTypes)
{
    return QFileDialog::getOpenFileName(parent, QString(), QString(),
                                        NameFiltersFromBars(fileTypes).join(QStringLiteral(";;")));
}
