/*
 * Builds the caption with asText applied to the entity's name and the file name, not to the
 * language texts: "a[*]b" goes in as "a[*][*]b".
 */
#include "shell/WindowTitle.h"

QString EditorWindowTitle(const QString &text92, const QString &text93, const QString &entityName,
                          const QString &fileName)
{
    const auto asText = [](QString text) {
        return text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    };
    const QString start = text92 + QStringLiteral(" - <") + asText(entityName) + QStringLiteral(">[*] ");
    if (!fileName.isEmpty())
        return start + u'(' + asText(fileName) + u')';
    return start + text93;
}
