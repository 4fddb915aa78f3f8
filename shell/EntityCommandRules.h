#pragma once

#include <QString>

// The rules of the entity commands that need no window: which paths the commands
// read and write, and when the discard question is asked.
namespace EntityCommandRules {

// The discard question is skipped only when there is no entity, or when the entity
// has neither a name nor a file nor any work that is in no file (an untouched new
// entity).
bool DiscardQuestionNeeded(bool hasEntity, const QString &name, const QString &fileName,
                           bool unsavedWork);

// The name of the folder that holds the file: the last component of its folder.
QString LibraryNameOf(const QString &path);

// Where a save in place writes: the file name without its extension, followed by
// ".xml", so "Car.mof" is saved as "Car.xml" beside it.
QString SaveInPlacePath(const QString &fileName);

// The file name of Save as: the name with the chosen form's extension (".xml" or ".mof")
// appended unless it holds that extension.
QString SaveAsFileName(const QString &name, const QString &extension);

} // namespace EntityCommandRules
