/*
 * Parses typed numbers with Qt's locale-independent conversions, which know only the period, so
 * ReadUserReal first turns the user's separator into one; failure yields an empty optional, never
 * zero.
 */
#include "model/NumberReading.h"

#include <cmath>

std::optional<double> ReadUserReal(const QString &text, const QString &decimalSeparator)
{
    QString number = text.trimmed();
    // In a locale with another separator a period is no separator at all.
    if (!decimalSeparator.isEmpty() && decimalSeparator != QStringLiteral(".")) {
        if (number.contains(u'.'))
            return std::nullopt;
        number.replace(decimalSeparator, QStringLiteral("."));
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> ReadUserInteger(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}
