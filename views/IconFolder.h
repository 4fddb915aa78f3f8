#pragma once

#include <QString>
#include <QStringList>

// The picture folder of the icon panel, without a window: the form in which it is kept
// and which of its files are listed.
namespace IconFolder {

// The folder as it is kept: a root ending in the separator loses it, so that folder
// + "/" + file name is always a path.
QString FolderInUse(const QString &folder);

// The pictures of the folder in three passes, "*.jpg", "*.gif" and "*.jpeg", each
// matching the extension in any case (so "D.JPG" is listed with the first pass);
// file names only, hidden files included.
QStringList ListPictures(const QString &folder);

} // namespace IconFolder
