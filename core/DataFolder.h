#pragma once

#include <QString>

// Where a program of the editor keeps what it writes: the library folder
// `activelibraries`, the picture cache "temp" and "ostrel.cfg". A program folder the user
// may write to is that place, as the modeller looks for the libraries beside the editor.
// An installed program folder that the user cannot write to (under /usr) leaves it to
// the user's data folder, which receives the default files of the program folder on
// first start. Language files and controls are always read from the program folder.
namespace DataFolder {

// programFolder and the result end with "/". userDataFolder is where the user's own
// data goes when the program folder is read-only; empty means there is none.
QString choose(const QString &programFolder, const QString &userDataFolder);

// The choice for the running program, with QStandardPaths::AppDataLocation as the
// user's data folder.
QString forRunningProgram(const QString &programFolder);

// Makes sure dataFolder holds `activelibraries` and, when it is not the program folder,
// copies of the program folder's defaults ("ostrel.cfg", the shipped libraries) that it
// lacks. False when the folder cannot be made.
bool prepare(const QString &dataFolder, const QString &programFolder);

} // namespace DataFolder
