#include "core/StartFolder.h"

#include <QDir>
#include <QFileInfo>

QString StartFolder::forPicker(const QString &lastUsed,
                               QStandardPaths::StandardLocation usersFolder)
{
    // A relative name would be taken from the current folder.
    const QFileInfo last(lastUsed);
    if (last.isAbsolute() && last.isDir())
        return lastUsed;
    // Named even where it was never made, so it is looked for.
    const QString own = QStandardPaths::writableLocation(usersFolder);
    if (!own.isEmpty() && QFileInfo(own).isDir())
        return own;
    return QDir::homePath();
}
