/*
 * Turns a bar-separated file-type filter into the name filters of Qt's file dialogs.
 */
#include "libraries/FileTypeFilter.h"

#include <QRegularExpression>

QStringList NameFiltersFromBars(const QString &filter)
{
    static const QRegularExpression trailingParentheses(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // Takes the parts in pairs, so an odd last part is dropped: "Icons (*.ico)|*.ico;*.bmp|Rest"
    // gives only "Icons (*.ico *.bmp)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = QString(parts[i]).remove(trailingParentheses).trimmed();
        const QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        if (!patterns.isEmpty())
            filters << description + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return filters;
}
