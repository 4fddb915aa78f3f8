#pragma once

#include "views/CellBox.h"
#include "views/GridPainting.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QTest>

// What a grid widget shows, read back from an image rendered from its viewport.
struct RenderedPixels
{
    explicit RenderedPixels(QAbstractScrollArea &view) : image(view.viewport()->grab().toImage())
    {
    }

    // Colour value (red in the low byte) at a viewport point.
    quint32 at(int x, int y) const
    {
        const QColor c = image.pixelColor(x, y);
        return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
    }
    int count(const CellBox &box, quint32 value) const
    {
        return countWhere(box, [&](int x, int y) { return at(x, y) == value; });
    }
    // Text leaves pixels darker than mid-grey (on light cells) or light ones (on bands).
    int darkCount(const CellBox &box) const
    {
        return countWhere(box, [&](int x, int y) { return lightness(x, y) < 110; });
    }
    int lightCount(const CellBox &box) const
    {
        return countWhere(box, [&](int x, int y) { return lightness(x, y) > 200; });
    }

    template<typename Predicate>
    int countWhere(const CellBox &box, Predicate predicate) const
    {
        int n = 0;
        for (int y = std::max(0, box.top); y < std::min(box.bottom, image.height()); ++y)
            for (int x = std::max(0, box.left); x < std::min(box.right, image.width()); ++x)
                n += predicate(x, y) ? 1 : 0;
        return n;
    }
    int lightness(int x, int y) const { return image.pixelColor(x, y).lightness(); }

    QImage image;
};

// Shows a widget on the offscreen platform and waits until it can be painted. The
// widget is left without the focus, so a grid draws no keyboard cursor over its cells
// unless a test gives it the focus.
inline bool showAndExpose(QWidget &widget, QSize size)
{
    widget.resize(size);
    widget.show();
    const bool exposed = QTest::qWaitForWindowExposed(&widget);
    widget.clearFocus();
    return exposed;
}
