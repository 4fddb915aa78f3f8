/*
 * Paints toolbar pictures on a canvas of 20 by 20 logical units and wraps them in icons that add a
 * double-density version on demand. A Glyph is looked up as a Composition of picture and badge;
 * the picture is drawn first and the badge over it, so one base picture serves several commands.
 * pixmap() prepares the canvas and its scale, so the draw functions work in the same units at
 * either density. icon() hands out a GlyphIconEngine, which takes its pixmaps from pixmap() and
 * keeps them in an inner QIcon.
 */
#include "shell/ToolbarGlyphs.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QPixmap>

namespace ToolbarGlyphs {

namespace {

// Side of the square canvas in logical units; the coordinates in the draw functions are written
// for 20, so changing this alone does not rescale the pictures.
constexpr int Size = 20;

const QColor Ink(0x30, 0x30, 0x30);
const QColor Paper(0xFF, 0xFF, 0xF4);
const QColor Blue(0x2F, 0x6F, 0xC0);
const QColor Green(0x2E, 0x9A, 0x3E);
const QColor Red(0xC8, 0x30, 0x30);
const QColor Folder(0xE8, 0xB8, 0x40);

void drawDocument(QPainter &p)
{
    // Outlines sit on half units because a pen 1 wide is centred on its path: at scale 1 the left
    // edge at 4.5 covers exactly 4 to 5, where 4 would smear over two pixel columns.
    const QPolygonF page{{4.5, 2.5}, {12.5, 2.5}, {16.5, 6.5}, {16.5, 17.5}, {4.5, 17.5}};
    p.setPen(QPen(Ink, 1));
    p.setBrush(Paper);
    p.drawPolygon(page);
    p.drawLine(QPointF(12.5, 2.5), QPointF(12.5, 6.5));
    p.drawLine(QPointF(12.5, 6.5), QPointF(16.5, 6.5));
}

void drawCard(QPainter &p)
{
    p.setPen(QPen(Ink, 1));
    p.setBrush(Paper);
    p.drawRect(QRectF(3.5, 2.5, 13, 15));
    p.setBrush(Blue);
    // The blue area has no outline, so the pen is switched off here and must be set again before
    // the two text lines, which would otherwise not show.
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(6, 5, 8, 5));
    p.setPen(QPen(Ink, 1));
    p.drawLine(QPointF(6, 12.5), QPointF(14, 12.5));
    p.drawLine(QPointF(6, 14.5), QPointF(12, 14.5));
}

void drawStatesGrid(QPainter &p)
{
    p.setPen(QPen(Ink, 1));
    const QColor fills[] = {Blue.lighter(150), Green.lighter(150), Folder.lighter(120)};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Cells on the same rising diagonal share a colour: row 0, column 2 and row 1, column
            // 1 both give index 2, while row 1, column 2 wraps to 0.
            p.setBrush(fills[(row + col) % 3]);
            p.drawRect(QRectF(2.5 + col * 5, 3.5 + row * 4.5, 5, 4.5));
        }
    }
}

// A small badge in the lower right corner: plus, minus, cross or pencil.
void drawPlus(QPainter &p, const QColor &colour)
{
    // Flat caps end the strokes exactly at their end points, so the bar stops at 19.5; a cap
    // adding half the pen's width would reach 20.7 and be cut off by the canvas.
    p.setPen(QPen(colour, 2.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(15, 10), QPointF(15, 19));
    p.drawLine(QPointF(10.5, 14.5), QPointF(19.5, 14.5));
}

void drawMinus(QPainter &p)
{
    p.setPen(QPen(Red, 2.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(10.5, 14.5), QPointF(19.5, 14.5));
}

void drawCross(QPainter &p)
{
    // Round caps add half the pen's width, 1.1, so the strokes end near 19.6, still inside the 20
    // units.
    p.setPen(QPen(Red, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, 10.5), QPointF(18.5, 18));
    p.drawLine(QPointF(18.5, 10.5), QPointF(11, 18));
}

void drawPencil(QPainter &p)
{
    // The pencil is drawn upright around its own origin and then turned, so the transform is saved
    // and restored to keep it from later drawing. The 45 degrees are clockwise, which takes the
    // tip at (0, 5.5) to about (10.6, 17.4), pointing down and left.
    p.save();
    p.translate(14.5, 13.5);
    p.rotate(45);
    p.setPen(QPen(Ink, 1));
    p.setBrush(Folder);
    p.drawRect(QRectF(-1.8, -6.5, 3.6, 9));
    const QPolygonF tip{{-1.8, 2.5}, {1.8, 2.5}, {0, 5.5}};
    p.setBrush(Paper);
    p.drawPolygon(tip);
    p.restore();
}

void drawProperty(QPainter &p)
{
    p.setPen(QPen(Ink, 1));
    p.setBrush(Paper);
    p.drawRect(QRectF(1.5, 3.5, 13, 6));
    p.drawLine(QPointF(4, 6.5), QPointF(12, 6.5));
}

void drawFolder(QPainter &p)
{
    const QPolygonF folder{{2.5, 5.5}, {7.5, 5.5}, {9, 7.5}, {17.5, 7.5}, {17.5, 16.5}, {2.5, 16.5}};
    p.setPen(QPen(Ink, 1));
    p.setBrush(Folder);
    p.drawPolygon(folder);
    p.setBrush(Folder.lighter(125));
    // The front flap shares the folder's bottom edge, but its top edge is shifted 1.5 to the
    // right, past the back's 17.5, which makes the folder look open. It must be drawn after the
    // back.
    const QPolygonF flap{{4.5, 10.5}, {19.0, 10.5}, {17.5, 16.5}, {2.5, 16.5}};
    p.drawPolygon(flap);
}

void drawDisk(QPainter &p)
{
    p.setPen(QPen(Ink, 1));
    p.setBrush(Blue);
    p.drawRoundedRect(QRectF(2.5, 2.5, 15, 15), 1.5, 1.5);
    p.setBrush(Paper);
    p.drawRect(QRectF(5.5, 2.5, 9, 5));
    p.setBrush(Ink);
    p.drawRect(QRectF(6.5, 11.5, 7, 6));
}

void drawPlay(QPainter &p)
{
    const QPolygonF triangle{{6, 3.5}, {16.5, 10}, {6, 16.5}};
    p.setPen(QPen(Green.darker(130), 1));
    p.setBrush(Green);
    p.drawPolygon(triangle);
}

void drawStop(QPainter &p)
{
    p.setPen(QPen(Red.darker(130), 1));
    p.setBrush(Red);
    p.drawRect(QRectF(4.5, 4.5, 11, 11));
}

// A curved arrow turning back to the left; redo draws it mirrored.
void drawTurningArrow(QPainter &p, bool mirrored)
{
    p.save();
    if (mirrored) {
        // Together these map x to 20 - x, so the arrow's tip moves from 1.5 to 18.5 while y stays
        // the same.
        p.translate(Size, 0);
        p.scale(-1, 1);
    }
    QPainterPath arc;
    arc.moveTo(6, 8);
    arc.cubicTo(QPointF(13, 8), QPointF(17.5, 9.5), QPointF(16.5, 14));
    arc.cubicTo(QPointF(15.8, 16.5), QPointF(13.5, 17), QPointF(11, 17));
    p.setPen(QPen(Blue, 2.4, Qt::SolidLine, Qt::RoundCap));
    // drawPath also fills, and an open path is closed for filling, so a brush left by earlier
    // drawing would colour the inside of the curve.
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    // Drawn after the arc so that it covers the arc's round start at (6, 8).
    const QPolygonF head{{1.5, 8}, {8, 3}, {8, 13}};
    p.setPen(QPen(Blue.darker(130), 1));
    p.setBrush(Blue);
    p.drawPolygon(head);
    p.restore();
}

// Every glyph is a picture with an optional badge in its lower right corner.
enum class Picture { Document, Folder, Disk, UndoArrow, RedoArrow, Card, Property, StatesGrid, Play, Stop };
enum class Badge { None, Plus, Minus, Cross, Pencil };

struct Composition
{
    Picture picture;
    Badge badge;
};

// The one place that ties a glyph to its look. The switch has no default, so compilers can warn
// about a Glyph added without a case; a value that matches no case gets the plain document.
Composition compositionOf(Glyph glyph)
{
    switch (glyph) {
    case Glyph::NewEntity: return {Picture::Document, Badge::Plus};
    case Glyph::LoadEntity: return {Picture::Folder, Badge::None};
    case Glyph::SaveEntity: return {Picture::Disk, Badge::None};
    case Glyph::Undo: return {Picture::UndoArrow, Badge::None};
    case Glyph::Redo: return {Picture::RedoArrow, Badge::None};
    case Glyph::EntityPage: return {Picture::Card, Badge::None};
    case Glyph::NewProperty: return {Picture::Property, Badge::Plus};
    case Glyph::EditProperty: return {Picture::Property, Badge::Pencil};
    case Glyph::DeleteProperty: return {Picture::Property, Badge::Cross};
    case Glyph::StatesPage: return {Picture::StatesGrid, Badge::None};
    case Glyph::AddState: return {Picture::StatesGrid, Badge::Plus};
    case Glyph::DeleteState: return {Picture::StatesGrid, Badge::Minus};
    case Glyph::EditState: return {Picture::StatesGrid, Badge::Pencil};
    case Glyph::StartTest: return {Picture::Play, Badge::None};
    case Glyph::StopTest: return {Picture::Stop, Badge::None};
    }
    return {Picture::Document, Badge::None};
}

void drawPicture(QPainter &p, Picture picture)
{
    switch (picture) {
    case Picture::Document: drawDocument(p); break;
    case Picture::Folder: drawFolder(p); break;
    case Picture::Disk: drawDisk(p); break;
    case Picture::UndoArrow: drawTurningArrow(p, false); break;
    case Picture::RedoArrow: drawTurningArrow(p, true); break;
    case Picture::Card: drawCard(p); break;
    case Picture::Property: drawProperty(p); break;
    case Picture::StatesGrid: drawStatesGrid(p); break;
    case Picture::Play: drawPlay(p); break;
    case Picture::Stop: drawStop(p); break;
    }
}

void drawBadge(QPainter &p, Badge badge)
{
    switch (badge) {
    case Badge::None: break;
    case Badge::Plus: drawPlus(p, Green); break;
    case Badge::Minus: drawMinus(p); break;
    case Badge::Cross: drawCross(p); break;
    case Badge::Pencil: drawPencil(p); break;
    }
}

void draw(QPainter &p, Glyph glyph)
{
    const Composition composition = compositionOf(glyph);
    drawPicture(p, composition.picture);
    drawBadge(p, composition.badge);
}

// The glyph at scale 1, and at scale 2 only once something asks for more than 20
// pixels (a high-density screen), which most starts never do; everything else is left
// to the icon of those pixmaps.
class GlyphIconEngine : public QIconEngine
{
public:
    explicit GlyphIconEngine(Glyph glyph)
        : m_glyph(glyph)
    {
        // Drawn at once, so the inner icon has a pixmap before any request comes.
        m_drawn.addPixmap(ToolbarGlyphs::pixmap(glyph, 1.0));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // The size counts as device pixels here, hence the ratio of 1.0.
        return drawnFor(size).pixmap(size, 1.0, mode, state);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The rectangle is in logical units, so it is multiplied by the device's ratio before
        // choosing: 20 by 20 on a screen of ratio 2 asks for 40 and brings in the large pixmap.
        drawnFor(rect.size() * painter->device()->devicePixelRatio())
            .paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return drawnFor(size).actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        // Names both sizes without drawing the large one, so asking for the list costs nothing.
        return {QSize(Size, Size), QSize(Size, Size) * 2};
    }

    // The copy takes over the glyph, the pixmaps drawn so far and m_large together, so the flag
    // still matches the copied icon.
    QIconEngine *clone() const override { return new GlyphIconEngine(*this); }

    void virtual_hook(int id, void *data) override
    {
        if (id == QIconEngine::ScaledPixmapHook) {
            // The hook's size is in device pixels, while QIcon::pixmap takes a logical size and a
            // ratio. A request for 40 at scale 2 thus chooses by 40 and then asks for 20 by 20 at
            // ratio 2.
            auto *arg = static_cast<QIconEngine::ScaledPixmapArgument *>(data);
            arg->pixmap = drawnFor(arg->size).pixmap(arg->size / arg->scale, arg->scale,
                                                     arg->mode, arg->state);
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    const QIcon &drawnFor(const QSize &pixels)
    {
        // Exactly 20 is still served by the small pixmap, and one side above 20 is enough for the
        // large one. The flag keeps the large pixmap from being added again on each later request.
        if (!m_large && (pixels.width() > Size || pixels.height() > Size)) {
            m_drawn.addPixmap(ToolbarGlyphs::pixmap(m_glyph, 2.0));
            m_large = true;
        }
        return m_drawn;
    }

    Glyph m_glyph;
    QIcon m_drawn;
    bool m_large = false;
};

} // namespace

QPixmap pixmap(Glyph glyph, qreal scale)
{
    QPixmap result(QSize(Size, Size) * scale);
    // Must be set before the painter starts: it then maps 20 logical units onto the 20 * scale
    // pixels, 40 at scale 2.
    result.setDevicePixelRatio(scale);
    // A new pixmap's contents are undefined, so it is cleared before drawing on it.
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, glyph);
    return result;
}

QIcon icon(Glyph glyph)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new GlyphIconEngine(glyph));
}

} // namespace ToolbarGlyphs
