#pragma once

#include <QString>

// The main window's caption: language text 92, " - <", the entity's name, then
// ">[*] (" + file + ")" for an entity with a file, or ">[*] " + language text 93.
// "[*]" is the window's unsaved-changes mark; the same letters in a name or a file
// are doubled so that they stay text.
QString EditorWindowTitle(const QString &text92, const QString &text93, const QString &entityName,
                          const QString &fileName);
