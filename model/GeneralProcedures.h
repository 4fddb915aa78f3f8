#pragma once

#include <QString>

// True when the text holds one of \ / : * ? " < > | + - ( ) ^ . , % anywhere; such
// a name could not serve as a file or folder name. The empty text is valid.
bool IsInvalidName(const QString &text);

// The decimal separator of the user's locale (at most four characters).
QString LocaleDecimalSeparator();

// Rewrites a number written with "," or "." into the given separator: only the
// first foreign separator is replaced, a text that already holds the separator or
// holds neither "," nor "." is returned as it is.
QString ToLocaleDecimal(const QString &text, const QString &separator);

// Everything behind the first occurrence of the separator's first character, or the
// text itself when the separator does not occur.
QString TextAfter(const QString &text, const QString &separator);
