#pragma once

#include <QString>

#include <optional>

// Numbers as users type them: with the decimal separator of their locale, blanks
// around them allowed. A text that is no finite number reads as none.
std::optional<double> ReadUserReal(const QString &text, const QString &decimalSeparator);
// A whole decimal number within 32 bits; "10.5" is none.
std::optional<int> ReadUserInteger(const QString &text);
