#pragma once

#include <QString>

#include <functional>

// The two ends of a range as a state cell's band shows them on one line, the start at
// the left and the end at the right. Long ends (0.3333333333 and 3.4333333333 in a
// 57-pixel band) would be drawn over each other, so both are shown with fewer
// significant digits, the most with which they fit side by side with the gap between
// them, as a spreadsheet rounds a number to its column.
struct RangeEnds
{
    QString start;
    QString end;
    // Fewer digits than the views' precision: the full values belong in the cell's hint.
    bool shortened = false;
    // Not even one digit each fits: each end is cut to its half of the line (less the
    // gap), so that they still never meet.
    bool halves = false;

    bool operator==(const RangeEnds &) const = default;
};

// width: the line's room in pixels; gap: the least room between the ends;
// advance: a text's width in the font it is drawn in.
RangeEnds FitRangeEnds(double start, double end, const QString &decimalSeparator, int width,
                       int gap, const std::function<int(const QString &)> &advance);

// The full range for the cell's hint: both ends at the views' precision.
QString FullRangeText(double start, double end, const QString &decimalSeparator);
