#pragma once

#include <QString>

// Paths that the entity files lead to. Names read from a file are untrusted: they
// are reduced to one plain component before they are joined to a folder, so that no
// file can make the editor read or write outside its images or picture cache folder.

// The last component of a stored name; "/" and "\" both separate (files made on
// Windows use the latter). "." and ".." give the empty text.
QString PlainFileName(const QString &storedName);

// True when the text can name one entry inside a folder: not empty, not "." or
// "..", and free of separators and zero characters.
bool IsPlainPathComponent(const QString &text);

// The images folder beside an XML entity file: its folder, "images_" and the file
// name cut before its first ".xml" (case-sensitive; a name without it is kept
// whole). Only the file name is cut, so a folder named like "a.xml" stays intact.
QString ImagesFolderOf(const QString &xmlPath);

// folder + "/" + name, with no doubled separator when the folder already ends in one.
QString JoinPath(const QString &folder, const QString &name);

// The n-th name for a second, different picture under a name already taken:
// "red.jpg" gives "red_2.jpg", "red_3.jpg" ...; a name without "." gets "_n" at its end.
// The path's folder is kept.
QString NumberedFileName(const QString &path, int n);

// Removes the side files that saves killed between writing and renaming left in the
// folder (hidden names of the form ".<target>.saving.<six letters>", see SideFile).
void RemoveLeftSideFiles(const QString &folder);
