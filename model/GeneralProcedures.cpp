/*
 * Checks names and rewrites decimal texts by plain string search, with no number parsing, so
 * malformed input passes through. ToLocaleDecimal relies on TextAfter for the part behind the
 * replaced separator.
 */
#include "model/GeneralProcedures.h"

#include <QLocale>

bool IsInvalidName(const QString &text)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|+-()^.,%");
    for (const QChar c : text) {
        if (forbidden.contains(c))
            return true;
    }
    return false;
}

QString LocaleDecimalSeparator()
{
    return QLocale::system().decimalPoint().left(4);
}

QString ToLocaleDecimal(const QString &text, const QString &separator)
{
    if (!text.contains(u',') && !text.contains(u'.'))
        return text;
    if (!separator.isEmpty() && text.contains(separator))
        return text;
    // Any separator but a comma makes the comma foreign; with "," the text "1.5" becomes "1" + ","
    // + "5".
    const QString foreign = separator == QStringLiteral(",") ? QStringLiteral(".")
                                                             : QStringLiteral(",");
    const qsizetype at = text.indexOf(foreign);
    if (at < 0)
        return text;
    return text.left(at) + separator + TextAfter(text, foreign);
}

QString TextAfter(const QString &text, const QString &separator)
{
    // indexOf finds an empty separator at 0, which would cut off the first character.
    const qsizetype at = separator.isEmpty() ? -1 : text.indexOf(separator);
    if (at < 0)
        return text;
    return text.mid(at + 1);
}
