#include "views/IconFolder.h"

#include <QDir>

namespace IconFolder {

QString FolderInUse(const QString &folder)
{
    if (folder.endsWith(u'/'))
        return folder.chopped(1);
    return folder;
}

QStringList ListPictures(const QString &folder)
{
    // The folder may be the root, kept as "", so its entries are read from "/".
    const QDir dir(folder.isEmpty() ? QStringLiteral("/") : folder);
    QStringList names;
    for (const char *pattern : {"*.jpg", "*.gif", "*.jpeg"}) {
        // Without QDir::CaseSensitive the patterns match in any case.
        names += dir.entryList({QLatin1String(pattern)}, QDir::Files | QDir::Hidden | QDir::System,
                               QDir::NoSort);
    }
    return names;
}

} // namespace IconFolder
