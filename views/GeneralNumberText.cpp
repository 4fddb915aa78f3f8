/*
 * Turns a double into display text by rounding it in scientific form first and choosing the
 * notation from the resulting exponent.
 */
#include "views/GeneralNumberText.h"

#include <cmath>

namespace {

QString withoutTrailingZeros(QString digits)
{
    // Without a point the zeros belong to the integer: "100" must stay as it is.
    if (!digits.contains(u'.'))
        return digits;
    while (digits.endsWith(u'0'))
        digits.chop(1);
    if (digits.endsWith(u'.'))
        digits.chop(1);
    return digits;
}

} // namespace

QString GeneralNumberText(double value, int precision, const QString &decimalSeparator)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Zero would fail the magnitude test below and come out as "0E0".
    if (value == 0.0)
        return QStringLiteral("0");

    // The scientific form gives the exponent after rounding to the precision, so
    // 9999999999.7 counts as the eleven-digit 1E10.
    const QString scientific = QString::number(value, 'e', precision - 1);
    const qsizetype e = scientific.indexOf(u'e');
    const int exponent = scientific.mid(e + 1).toInt();

    QString text;
    if (exponent < precision && std::fabs(value) >= 0.00001) {
        // At precision 10, 26 has exponent 1 and gets 8 decimals, which are then trimmed to "26".
        const int decimals = std::max(0, precision - 1 - exponent);
        text = withoutTrailingZeros(QString::number(value, 'f', decimals));
    } else {
        text = withoutTrailingZeros(scientific.left(e)) + u'E' + QString::number(exponent);
    }
    // Comes last because the trimming looks for a point.
    text.replace(u'.', decimalSeparator);
    return text;
}
