#pragma once

#include <QLocale>
#include <QString>

// Number texts as the entity files hold them.

// State ends are stored in general format with up to 15 significant digits.
QString StateEndText(double value, const QString &decimalSeparator);

// The XML file stores numbers with a period: only the first comma is replaced, as
// the modeller's files always have been.
QString FirstCommaToPeriod(const QString &text);

// An INTEGER state end as the MOF file stores it: rounded half to even; throws
// EntityFileError when the value does not fit a 32-bit integer.
qint32 StoredInteger(double value);

// A strict decimal integer text; throws EntityFileError when it is none.
qint32 IntegerFromText(const QString &text);

// An eventual row's colour as both files and the modeller's reader hold it: the signed
// 32-bit decimal of its bits (-16777216 for 0xFF000000).
QString ColorText(quint32 color);
// Reads that text back; the unsigned decimal of the same bits, which earlier MOF files
// hold, is read too. Throws EntityFileError for any other text.
quint32 ColorFromText(const QString &text);

// Brings the number texts of a file to the user's locale. Files travel between
// machines whose decimal separators differ, so a text written with either separator
// is read; no text is written with a group separator, so none changes its meaning.
class UserNumberTexts
{
public:
    // Takes the user's decimal separator and locale as they are now.
    UserNumberTexts();

    // The text with the user's separator (ToLocaleDecimal), as the property dialog
    // reads it.
    QString localeText(const QString &stored) const;
    // The number of the text; throws EntityFileError when it is none.
    double number(const QString &stored) const;

private:
    QString m_separator;
    QLocale m_locale;
};
