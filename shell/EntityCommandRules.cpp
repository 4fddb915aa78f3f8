#include "shell/EntityCommandRules.h"

#include "model/GeneralProcedures.h"

namespace EntityCommandRules {

bool DiscardQuestionNeeded(bool hasEntity, const QString &name, const QString &fileName,
                           bool unsavedWork)
{
    return hasEntity && !(name.isEmpty() && fileName.isEmpty() && !unsavedWork);
}

QString LibraryNameOf(const QString &path)
{
    const QString separator = QStringLiteral("/");
    const qsizetype folderEnd = path.lastIndexOf(u'/');
    QString name = folderEnd < 0 ? QString() : path.left(folderEnd);
    while (name.contains(separator))
        name = TextAfter(name, separator);
    return name;
}

QString SaveInPlacePath(const QString &fileName)
{
    // Only a dot of the file's own name starts an extension; a dot in a folder name
    // must not cut the path.
    const qsizetype nameStart = fileName.lastIndexOf(u'/') + 1;
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString stem = dot >= nameStart ? fileName.left(dot) : fileName;
    return stem + QStringLiteral(".xml");
}

QString SaveAsFileName(const QString &name, const QString &extension)
{
    return name.contains(extension) ? name : name + extension;
}

} // namespace EntityCommandRules
