/*
 * Converts between numbers and the texts or 32-bit integers that entity files hold. The free
 * functions use fixed forms that do not depend on the user's locale, except for the separator
 * passed to StateEndText, while UserNumberTexts first brings a text to the user's separator and
 * then parses it. Input that does not fit is reported by an exception, never by a substitute
 * value.
 */
#include "entityfiles/NumberTexts.h"

#include "entityfiles/EntityFileError.h"
#include "core/Rounding.h"
#include "model/GeneralProcedures.h"
#include "views/GeneralNumberText.h"

#include <limits>

QString StateEndText(double value, const QString &decimalSeparator)
{
    return GeneralNumberText(value, 15, decimalSeparator);
}

QString FirstCommaToPeriod(const QString &text)
{
    QString result = text;
    // "1,5" becomes "1.5", but "1,234,5" becomes "1.234,5".
    const qsizetype comma = result.indexOf(u',');
    if (comma >= 0)
        result[comma] = u'.';
    return result;
}

qint32 StoredInteger(double value)
{
    // 2.5 gives 2 and 3.5 gives 4. The range is tested after rounding, so 2147483647.4 is accepted
    // and 2147483647.5 is refused.
    const double rounded = roundHalfToEven(value);
    // Also false for NaN, whose conversion would be undefined.
    if (!(rounded >= std::numeric_limits<qint32>::min()
          && rounded <= std::numeric_limits<qint32>::max()))
        throw EntityFileError::notAnInteger(QString::number(value));
    return qint32(rounded);
}

qint32 IntegerFromText(const QString &text)
{
    bool ok = false;
    const qint32 value = text.toInt(&ok, 10);
    if (!ok)
        throw EntityFileError::notAnInteger(text);
    return value;
}

QString ColorText(quint32 color)
{
    return QString::number(qint32(color));
}

quint32 ColorFromText(const QString &text)
{
    bool ok = false;
    // Parsing in 64 bits lets both forms through: -1 and 4294967295 each end as 0xFFFFFFFF.
    const qint64 value = text.toLongLong(&ok, 10);
    if (!ok || value < std::numeric_limits<qint32>::min()
        || value > std::numeric_limits<quint32>::max())
        throw EntityFileError::notAnInteger(text);
    return quint32(value);
}

UserNumberTexts::UserNumberTexts()
    : m_separator(LocaleDecimalSeparator())
    , m_locale(QLocale::system())
{
    // A group separator makes the parse fail instead of being skipped, which would change the
    // value.
    m_locale.setNumberOptions(QLocale::RejectGroupSeparator);
}

QString UserNumberTexts::localeText(const QString &stored) const
{
    return ToLocaleDecimal(stored, m_separator);
}

double UserNumberTexts::number(const QString &stored) const
{
    const QString text = localeText(stored);
    bool ok = false;
    const double value = m_locale.toDouble(text, &ok);
    // The error names the text as stored, not its localised form.
    if (!ok)
        throw EntityFileError::notANumber(stored);
    return value;
}
