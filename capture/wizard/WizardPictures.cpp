/*
 * Draws the wizard's pictures with QPainter at whatever size the caller asks for. The public
 * functions each create a pixmap, set up antialiasing and compose the picture from the private
 * draw helpers, which place their shapes as fractions of the rectangle they are given. The helpers
 * set their own pen and brush and do not restore them, so a caller must not count on its earlier
 * settings after a call. Later shapes cover earlier ones, so the order of the draw calls is part
 * of each picture.
 */
#include "capture/wizard/WizardPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace WizardPictures {

namespace {

const QColor FilmColour(38, 38, 46);
// drawFilmStrip picks from these with i % 4, so the modulus has to change along with the number of
// colours.
const QColor FrameColours[] = {QColor(86, 156, 214), QColor(232, 170, 64), QColor(98, 180, 104),
                               QColor(206, 92, 92)};

// A new QPixmap has undefined content; the fill makes everything outside the drawn shapes
// see-through.
QPixmap transparentPixmap(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void drawGlyph(QPainter &painter, PlayerGlyph glyph, const QRectF &area)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 250, 250));
    const qreal w = area.width();
    const qreal h = area.height();
    switch (glyph) {
    case PlayerGlyph::Play: {
        QPainterPath triangle;
        // The triangle spans 0.34 to 0.76 of the width, which looks off centre in numbers only:
        // its centre of gravity is at (0.34 + 0.34 + 0.76) / 3 = 0.48, close to the middle.
        triangle.moveTo(area.left() + w * 0.34, area.top() + h * 0.26);
        triangle.lineTo(area.left() + w * 0.76, area.center().y());
        triangle.lineTo(area.left() + w * 0.34, area.bottom() - h * 0.26);
        triangle.closeSubpath();
        painter.drawPath(triangle);
        return;
    }
    case PlayerGlyph::Pause:
        // The bars cover 0.30 to 0.44 and 0.56 to 0.70 of the width, mirrored about the middle
        // with a gap of 0.12.
        painter.drawRoundedRect(QRectF(area.left() + w * 0.30, area.top() + h * 0.27, w * 0.14,
                                       h * 0.46), 1, 1);
        painter.drawRoundedRect(QRectF(area.left() + w * 0.56, area.top() + h * 0.27, w * 0.14,
                                       h * 0.46), 1, 1);
        return;
    case PlayerGlyph::Stop:
        painter.drawRoundedRect(QRectF(area.left() + w * 0.30, area.top() + h * 0.30, w * 0.40,
                                       h * 0.40), 1.5, 1.5);
        return;
    }
}

// The number of frames must be at least 1, as it divides the width, and the strip's height must be
// above 0, as the hole size taken from it is the step of the loop.
void drawFilmStrip(QPainter &painter, const QRectF &strip, int frames)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(FilmColour);
    painter.drawRoundedRect(strip, 3, 3);
    const qreal holeSize = strip.height() * 0.09;
    painter.setBrush(QColor(235, 235, 240));
    for (qreal x = strip.left() + holeSize; x < strip.right() - holeSize; x += holeSize * 2.2) {
        painter.drawRect(QRectF(x, strip.top() + holeSize * 0.6, holeSize, holeSize));
        // Starting 1.6 holes above the bottom edge leaves 0.6 of a hole below the row, the same
        // margin as above the top row.
        painter.drawRect(QRectF(x, strip.bottom() - holeSize * 1.6, holeSize, holeSize));
    }
    const qreal gap = strip.height() * 0.08;
    // Each row of holes reaches 1.6 hole sizes inwards, so keeping 2.2 free at top and bottom
    // leaves 0.6 between holes and frames.
    const qreal frameHeight = strip.height() - 2 * (holeSize * 2.2);
    // There is a gap before each frame and one after the last, hence frames + 1. The Start page's
    // strip is 356 wide and 69.6 high: the gap is 5.57, and four frames get (356 - 27.84) / 4 =
    // 82.04 each.
    const qreal frameWidth = (strip.width() - gap * (frames + 1)) / frames;
    for (int i = 0; i < frames; ++i) {
        const QRectF frame(strip.left() + gap + i * (frameWidth + gap),
                           strip.top() + holeSize * 2.2, frameWidth, frameHeight);
        QLinearGradient sky(frame.topLeft(), frame.bottomLeft());
        sky.setColorAt(0, FrameColours[i % 4].lighter(130));
        sky.setColorAt(1, FrameColours[i % 4]);
        painter.setBrush(sky);
        painter.drawRect(frame);
        // A small figure that moves from frame to frame.
        painter.setBrush(QColor(255, 255, 255, 210));
        // In a four-frame strip the figure's centre stands at 0.2, 0.35, 0.5 and 0.65 of the
        // frame's width.
        const qreal step = frame.width() * (0.2 + 0.15 * i);
        painter.drawEllipse(QPointF(frame.left() + step, frame.bottom() - frame.height() * 0.35),
                            frame.height() * 0.12, frame.height() * 0.12);
    }
}

void drawDocument(QPainter &painter, const QRectF &sheet)
{
    const qreal fold = sheet.width() * 0.28;
    QPainterPath outline;
    outline.moveTo(sheet.topLeft());
    outline.lineTo(sheet.right() - fold, sheet.top());
    outline.lineTo(sheet.right(), sheet.top() + fold);
    outline.lineTo(sheet.bottomRight());
    outline.lineTo(sheet.bottomLeft());
    outline.closeSubpath();
    painter.setPen(QPen(QColor(120, 130, 150), 1.5));
    painter.setBrush(QColor(252, 252, 255));
    painter.drawPath(outline);
    // This path stays open on purpose of its outline: filling closes it by itself, while the pen
    // draws just the two inner edges, the slanted one being part of the sheet's outline already.
    QPainterPath corner;
    corner.moveTo(sheet.right() - fold, sheet.top());
    corner.lineTo(sheet.right() - fold, sheet.top() + fold);
    corner.lineTo(sheet.right(), sheet.top() + fold);
    painter.setBrush(QColor(220, 225, 235));
    painter.drawPath(corner);
    drawFilmStrip(painter, QRectF(sheet.left() + sheet.width() * 0.12, sheet.center().y(),
                                  sheet.width() * 0.76, sheet.height() * 0.3), 2);
}

void drawFolder(QPainter &painter, const QRectF &area)
{
    const QRectF back(area.left(), area.top() + area.height() * 0.12, area.width(),
                      area.height() * 0.88);
    QPainterPath tab;
    tab.addRoundedRect(QRectF(area.left(), area.top(), area.width() * 0.42, area.height() * 0.3),
                       4, 4);
    painter.setPen(QPen(QColor(176, 128, 32), 1.5));
    painter.setBrush(QColor(236, 184, 72));
    painter.drawPath(tab);
    // Drawn after the tab, whose height is 0.3 of the area, so that only the tab's top 0.12 shows
    // above the folder's back.
    painter.drawRoundedRect(back, 4, 4);
    QLinearGradient front(back.topLeft(), back.bottomLeft());
    front.setColorAt(0, QColor(255, 222, 128));
    front.setColorAt(1, QColor(244, 190, 80));
    painter.setBrush(front);
    // The gradient is laid over the whole back, but the front starts 0.22 down, so its top edge is
    // already a little darker than the first colour. 0.22 + 0.78 makes both end at the same bottom
    // edge.
    painter.drawRoundedRect(QRectF(back.left(), back.top() + back.height() * 0.22, back.width(),
                                   back.height() * 0.78), 4, 4);
}

void drawTick(QPainter &painter, const QPointF &centre, qreal radius)
{
    // The white outline sets the disc off from whatever was painted beneath it.
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(QColor(46, 160, 67));
    painter.drawEllipse(centre, radius, radius);
    QPainterPath tick;
    tick.moveTo(centre + QPointF(-radius * 0.5, 0));
    tick.lineTo(centre + QPointF(-radius * 0.1, radius * 0.4));
    tick.lineTo(centre + QPointF(radius * 0.55, -radius * 0.4));
    painter.setPen(QPen(Qt::white, radius * 0.28, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
}

} // namespace

QPixmap playerButton(PlayerGlyph glyph, bool pressed, QSize size)
{
    QPixmap pixmap = transparentPixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset of 1 pixel keeps the circle's outline inside the pixmap; a 24 × 24 button gets a
    // face of 22 × 22.
    const QRectF face = QRectF(QPointF(0, 0), size).adjusted(1, 1, -1, -1);
    QLinearGradient shade(face.topLeft(), face.bottomLeft());
    // Raised, the face is light at the top and dark at the bottom; pressed, the order is reversed,
    // which makes it look hollow.
    const QColor top = pressed ? QColor(20, 70, 40) : QColor(90, 200, 120);
    const QColor bottom = pressed ? QColor(50, 130, 80) : QColor(24, 110, 60);
    shade.setColorAt(0, top);
    shade.setColorAt(1, bottom);
    painter.setPen(QPen(QColor(10, 50, 25), 1));
    painter.setBrush(shade);
    painter.drawEllipse(face);
    const qreal shift = pressed ? 1 : 0;
    drawGlyph(painter, glyph, face.translated(shift, shift));
    return pixmap;
}

QPixmap logo(QSize size)
{
    QPixmap pixmap = transparentPixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal lens = size.height() * 0.42;
    // The 2 extra pixels leave room for the ring, whose pen is 2 wide and lies half outside the
    // circle. At a height of 50 the lens has radius 21 and its centre at (23, 25), and the text
    // starts at x 48.
    const QPointF centre(lens + 2, size.height() / 2.0);
    QRadialGradient glass(centre, lens);
    glass.setColorAt(0, QColor(150, 210, 255));
    glass.setColorAt(0.6, QColor(40, 100, 170));
    glass.setColorAt(1, QColor(10, 30, 60));
    painter.setPen(QPen(QColor(217, 210, 202), 2));
    painter.setBrush(glass);
    painter.drawEllipse(centre, lens, lens);
    painter.setBrush(QColor(255, 255, 255, 170));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(centre + QPointF(-lens * 0.35, -lens * 0.35), lens * 0.18, lens * 0.18);
    QFont font = painter.font();
    font.setBold(true);
    // The font size must come out above 0, which takes a height of at least 3: 3 × 0.36 is 1.08,
    // cut to 1.
    font.setPixelSize(int(size.height() * 0.36));
    painter.setFont(font);
    painter.setPen(QColor(217, 210, 202));
    painter.drawText(QRectF(centre.x() + lens + 4, 0, size.width() - centre.x() - lens - 4,
                            size.height()),
                     Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("vantroop"));
    return pixmap;
}

QPixmap pagePicture(int page, QSize size)
{
    QPixmap pixmap = transparentPixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(QPointF(0, 0), size).adjusted(2, 2, -2, -2);
    switch (page) {
    case 0:
        // Moving the origin to the centre and back makes the strip turn about its own middle; a
        // bare rotate would swing it about the top left corner. At 360 × 120 the tilted ends reach
        // about 59 pixels from the centre line, just inside the 60 available.
        painter.translate(area.center());
        painter.rotate(-8);
        painter.translate(-area.center());
        drawFilmStrip(painter, QRectF(area.left(), area.center().y() - area.height() * 0.3,
                                      area.width(), area.height() * 0.6), 4);
        break;
    case 1:
        drawDocument(painter, QRectF(area.left() + area.width() * 0.18, area.top(),
                                     area.width() * 0.64, area.height()));
        break;
    case 2:
        drawFolder(painter, area.adjusted(0, area.height() * 0.1, 0, 0));
        break;
    // Takes page 4 and any number without a case of its own. The strip goes over the folder's
    // upper part and the tick over both.
    default:
        drawFolder(painter, area.adjusted(0, area.height() * 0.1, -area.width() * 0.1, 0));
        drawFilmStrip(painter, QRectF(area.left() + area.width() * 0.1, area.top(),
                                      area.width() * 0.7, area.height() * 0.35), 3);
        // The radius equals the distance to the right edge, so the disc touches that edge and
        // hangs over the folder, which ends a tenth of the width earlier.
        drawTick(painter, QPointF(area.right() - area.width() * 0.16,
                                  area.bottom() - area.height() * 0.16),
                 area.width() * 0.16);
        break;
    }
    return pixmap;
}

QPixmap creditsBackground(QSize size)
{
    // Needs no transparent start, since the gradient below covers each pixel.
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient night(0, 0, 0, size.height());
    night.setColorAt(0, QColor(16, 0, 16));
    night.setColorAt(1, QColor(40, 30, 80));
    painter.fillRect(pixmap.rect(), night);
    for (int row = 0; row < 4; ++row) {
        const qreal height = size.height() * 0.12;
        // Each row starts 30 pixels further right and sits 0.13 of the height lower than the one
        // before, leaving 0.01 between strips. All four run past the right edge, the first by 20
        // pixels, and the last ends at 0.96 of the height.
        const QRectF strip(-20 + row * 30, size.height() * (0.45 + row * 0.13), size.width() + 40,
                           height);
        // Rows grow clearer downwards: 0.25, 0.4, 0.55, 0.7.
        painter.setOpacity(0.25 + 0.15 * row);
        drawFilmStrip(painter, strip, 8);
    }
    return pixmap;
}

} // namespace WizardPictures
