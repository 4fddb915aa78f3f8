#pragma once

#include <QString>

// A number in the general format the views show ranges in: fixed notation when the
// integer part has at most `precision` digits and the magnitude is at least 0.00001,
// otherwise scientific notation with "E" and a bare exponent (1E15, 1.5E-6); the
// value is rounded to `precision` significant digits and trailing zeros are dropped.
QString GeneralNumberText(double value, int precision, const QString &decimalSeparator);

// The views show range ends with at most 10 significant digits.
constexpr int ViewNumberPrecision = 10;
