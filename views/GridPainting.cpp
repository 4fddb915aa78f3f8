/*
 * Holds the drawing steps that the painted views share: colour conversion, boxes, and text fitted
 * to a box. Text is measured and drawn with the painter's current font and pen, so callers set
 * both first. drawRectangle and drawOutline leave their own pen, and no brush, on the painter. For
 * a range, rangeEndsIn chooses the texts and drawRangeEnds places them.
 */
#include "views/GridPainting.h"

#include "views/ThreeColourGradient.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

QRect rectOf(const CellBox &box)
{
    return QRect(box.left, box.top, box.width(), box.height());
}

// Red sits in the lowest byte, so 0x0000FF is red; the top byte is ignored. colorValue packs in
// the same order.
QColor colorOf(quint32 value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

quint32 colorValue(const QColor &color)
{
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

void PaintTheBox(QPainter &painter, const QSize &size, quint32 top, quint32 bottom,
                 quint32 middle)
{
    // The colour order changes here: this function takes the middle colour last, GradientLineColor
    // takes it between the other two.
    for (int y = 0; y < size.height(); ++y)
        painter.fillRect(0, y, size.width(), 1,
                         colorOf(GradientLineColor(y, size.height(), top, middle, bottom)));
}

void drawRectangle(QPainter &painter, const CellBox &box, const QColor &pen, const QBrush &brush)
{
    // An empty box would otherwise pass a negative size to drawRect.
    if (box.width() <= 0 || box.height() <= 0)
        return;
    painter.fillRect(rectOf(box), brush);
    painter.setPen(QPen(pen, 0));
    painter.setBrush(Qt::NoBrush);
    // Qt's one-pixel outline reaches one pixel beyond the given size, so 1 is taken off: a box 10
    // wide is outlined on columns 0 to 9.
    painter.drawRect(box.left, box.top, box.width() - 1, box.height() - 1);
}

void drawOutline(QPainter &painter, const CellBox &box, const QColor &pen, int width)
{
    // The miter join keeps the corners square. A pen wider than one pixel is centred on the
    // outline, so part of it falls outside the box.
    painter.setPen(QPen(pen, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.left, box.top, box.width() - 1, box.height() - 1);
}

void fillBox(QPainter &painter, const CellBox &box, const QColor &color)
{
    painter.fillRect(rectOf(box), color);
}

QFont gridFont()
{
    QFont font(QStringLiteral("Arial"));
    // A size in pixels keeps the text as high on screens of any resolution, matching row heights
    // given in pixels.
    font.setPixelSize(11);
    return font;
}

void drawElidedLine(QPainter &painter, const CellBox &box, const QString &text,
                    Qt::Alignment alignment)
{
    const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, box.width());
    painter.drawText(rectOf(box), int(alignment | Qt::TextSingleLine), shown);
}

RangeEnds rangeEndsIn(const QFontMetrics &metrics, const CellBox &box, double start, double end,
                      const QString &decimalSeparator)
{
    const auto advance = [&metrics](const QString &text) {
        return metrics.horizontalAdvance(text);
    };
    return FitRangeEnds(start, end, decimalSeparator, box.width(), metrics.horizontalAdvance(u' '),
                        advance);
}

// The ends should come from rangeEndsIn with the same box and font, or the texts may be cut off.
void drawRangeEnds(QPainter &painter, const CellBox &box, const RangeEnds &ends)
{
    CellBox startBox = box;
    CellBox endBox = box;
    if (ends.halves) {
        // In a box 100 wide with a space of 4, each half is 48, leaving 48 to 52 free. Without
        // halves, both texts get the whole box and are kept apart by their alignment alone.
        const int half = (box.width() - painter.fontMetrics().horizontalAdvance(u' ')) / 2;
        startBox.right = box.left + half;
        endBox.left = box.right - half;
    }
    drawElidedLine(painter, startBox, ends.start, Qt::AlignLeft | Qt::AlignTop);
    drawElidedLine(painter, endBox, ends.end, Qt::AlignRight | Qt::AlignTop);
}

// QTextLayout serves only to find where the lines break; each line is then drawn by itself, so the
// last one can be elided.
void drawWrappedText(QPainter &painter, const CellBox &box, const QString &text)
{
    struct Line
    {
        int top;
        int start;
        int length;
    };
    const QFontMetrics metrics = painter.fontMetrics();
    QTextLayout layout(text, painter.font());
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QList<Line> lines;
    bool leftOver = false;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        const int top = int(lines.size()) * metrics.height();
        if (!lines.isEmpty() && top + metrics.height() > box.height()) {
            leftOver = true;
            break;
        }
        lines.append({top, line.textStart(), line.textLength()});
    }
    layout.endLayout();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line &line = lines[i];
        // The last line that fits takes the rest of the text, which elides it.
        const bool last = leftOver && i == lines.size() - 1;
        const QString lineText = last ? text.mid(line.start) : text.mid(line.start, line.length);
        // Removes the space left at a wrap, which would shift the centred line, and turns line
        // breaks in the remaining text into spaces.
        const QString shown =
            metrics.elidedText(lineText.simplified(), Qt::ElideRight, box.width());
        painter.drawText(QRect(box.left, box.top + line.top, box.width(), metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, shown);
    }
}
