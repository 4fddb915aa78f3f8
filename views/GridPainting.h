#pragma once

#include "views/CellBox.h"
#include "views/RangeEnds.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QFontMetrics;
class QPainter;
class QSize;

// Drawing helpers shared by the states views and the main window's panels. Colour
// values keep red in the low byte, then green, then blue, as the entity stores them.

QColor colorOf(quint32 value);
quint32 colorValue(const QColor &color);
QRect rectOf(const CellBox &box);

namespace Colors {
constexpr quint32 Black = 0x000000;
constexpr quint32 White = 0xFFFFFF;
constexpr quint32 Silver = 0xC0C0C0;
constexpr quint32 Navy = 0x800000;
} // namespace Colors

// Paints the three-colour vertical gradient over a paint box of that size: one
// line per pixel row, blending top to middle to bottom.
void PaintTheBox(QPainter &painter, const QSize &size, quint32 top, quint32 bottom,
                 quint32 middle);

// A rectangle outlined with a one-pixel pen inside the box and filled with the brush.
void drawRectangle(QPainter &painter, const CellBox &box, const QColor &pen, const QBrush &brush);
// A frame of the given pen width centred on the outline of the box, no fill.
void drawOutline(QPainter &painter, const CellBox &box, const QColor &pen, int width);
void fillBox(QPainter &painter, const CellBox &box, const QColor &color);

// The font of both grids and of the states views' windows: Arial, 11 pixels.
QFont gridFont();

// One line of text in the box, cut with "..." at its end when too long.
void drawElidedLine(QPainter &painter, const CellBox &box, const QString &text,
                    Qt::Alignment alignment);
// A range's ends as they fit one line of the box in the font (FitRangeEnds, with the
// width of a blank between them).
RangeEnds rangeEndsIn(const QFontMetrics &metrics, const CellBox &box, double start, double end,
                      const QString &decimalSeparator);
// Draws them on the line: the start at the box's left, the end at its right.
void drawRangeEnds(QPainter &painter, const CellBox &box, const RangeEnds &ends);
// Word-wrapped, centred horizontally from the top; the last line that fits ends
// with "..." when text is left over.
void drawWrappedText(QPainter &painter, const CellBox &box, const QString &text);
