#pragma once

#include <QStandardPaths>
#include <QString>

// Where a file or folder picker opens: among the user's own files, never in the
// program's folder or the current one, which mean nothing to the user.
namespace StartFolder {

// lastUsed when it is an absolute path of a folder that still exists; else the user's
// own folder of the kind (Pictures, Videos: the desktop's names, from its user-dirs
// settings) when it exists; else the home folder.
QString forPicker(const QString &lastUsed, QStandardPaths::StandardLocation usersFolder);

} // namespace StartFolder
