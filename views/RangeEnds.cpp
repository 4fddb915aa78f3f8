#include "views/RangeEnds.h"

#include "views/GeneralNumberText.h"

namespace {

RangeEnds endsAt(double start, double end, int precision, const QString &separator)
{
    return {GeneralNumberText(start, precision, separator),
            GeneralNumberText(end, precision, separator), precision < ViewNumberPrecision, false};
}

} // namespace

RangeEnds FitRangeEnds(double start, double end, const QString &decimalSeparator, int width,
                       int gap, const std::function<int(const QString &)> &advance)
{
    RangeEnds ends;
    // Fewer digits are not always narrower (123456 at three digits reads 1.23E5), so
    // every precision is tried, from the most digits down.
    for (int precision = ViewNumberPrecision; precision >= 1; --precision) {
        ends = endsAt(start, end, precision, decimalSeparator);
        if (advance(ends.start) + gap + advance(ends.end) <= width)
            return ends;
    }
    ends.halves = true;
    return ends;
}

QString FullRangeText(double start, double end, const QString &decimalSeparator)
{
    return GeneralNumberText(start, ViewNumberPrecision, decimalSeparator) + QStringLiteral(" – ")
           + GeneralNumberText(end, ViewNumberPrecision, decimalSeparator);
}
