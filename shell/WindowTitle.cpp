#include "shell/WindowTitle.h"

QString EditorWindowTitle(const QString &text92, const QString &text93, const QString &entityName,
                          const QString &fileName)
{
    const QString start = text92 + QStringLiteral(" - <") + entityName;
    if (!fileName.isEmpty())
        return start + QStringLiteral("> (") + fileName + u')';
    return start + QStringLiteral("> ") + text93;
}
