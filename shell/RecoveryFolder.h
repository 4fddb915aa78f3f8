#pragma once

#include <QString>
#include <QStringList>

// The recovery folder's housekeeping, done without ever following a symbolic link:
// a link found there is removed as a link, a folder is emptied only of the files the
// editor writes, by name, and a recovery folder that is itself a link is not used.
// Windowless.
namespace RecoveryFolder {

// The files a copy's folder may hold: the image, its lock, the pictures it keeps.
extern const QString ImageFileName;
extern const QString LockFileName;
// The name of the n-th picture copy, keeping the original's suffix where it is plain.
QString pictureCopyName(int number, const QString &originalPath);
bool isPictureCopyName(const QString &name);

// Whether root may be used: it is not a symbolic link (a missing root is fine).
bool usable(const QString &root);
// The copy folders under root by their full paths. Links among them are removed
// as links, and a folder whose name is not valid UTF-8 is renamed to one that is,
// so that it can be offered or cleaned like the others.
QStringList copyFolders(const QString &root);
// Makes the folder's lock takeable when it cannot be a lock: a link, a folder or
// content that no lock has. A lock that names a process is left to QLockFile.
void clearBrokenLock(const QString &folder);
// Removes the editor's own files from folder, and the folder once it is empty;
// anything else (and anything a link points to) stays.
void removeOwnFiles(const QString &folder);
// Removes one of the editor's files in folder, provided it is a regular file or a link.
void removeOwnFile(const QString &folder, const QString &name);
// Whether name is a plain regular file in folder (no link, no sub-path).
bool isOwnFile(const QString &folder, const QString &name);

} // namespace RecoveryFolder
