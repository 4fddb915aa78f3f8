/*
 * Shows the states grid in a real window and checks what it draws and how it answers the mouse and
 * keyboard. The tests build an entity, sync the grid with it, then act on the grid and read pixels
 * back from a rendering, locating them with the same cell layout boxes as the painting code. The
 * range line is also tested apart from the grid: rangeEndsIn picks the two texts, drawRangeEnds
 * paints them on a band-coloured image, and that image is compared with one painted by plain
 * drawText calls.
 */
#include "tests/views/EntityBuilder.h"
#include "tests/views/RenderedPixels.h"
#include "views/CellLayouts.h"
#include "views/ThreeColourGradient.h"
#include "views/Thumbnail.h"
#include "views/GridPainting.h"
#include "views/TmeKatastaseis.h"

#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace StateCellLayout;

namespace {

// The default sizes, so the boxes computed from them match the grid only while its columns and
// rows keep those sizes.
constexpr int W = TmeKatastaseis::DefaultColWidth;
constexpr int H = TmeKatastaseis::DefaultRowHeight;

// The box of a cell while the grid is not scrolled.
CellBox cellAt(int column, int row)
{
    // The right and bottom edges are exclusive: the last pixel of a cell is at right - 1, and the
    // next cell's left equals this one's right.
    return {column * W, row * H, column * W + W, row * H + H};
}

CellBox inner(const CellBox &b, int inset)
{
    return {b.left + inset, b.top + inset, b.right - inset, b.bottom - inset};
}

// The band's range line as a state cell draws it: white text on the band colour.
constexpr int BandTextHeight = BandHeight - 1;

QImage bandImage(int width)
{
    // A new QImage holds undefined pixels, so the fill must come before any drawing or comparison.
    // One fixed format lets images be compared directly, since QImage treats different formats as
    // unequal.
    QImage image(width, BandTextHeight, QImage::Format_RGB32);
    image.fill(colorOf(TmeKatastaseis::BandColor));
    return image;
}

// Plain text drawn at one side of the line, as any painter draws it.
QImage textAlone(int width, const QString &text, Qt::Alignment side)
{
    QImage image = bandImage(width);
    QPainter painter(&image);
    painter.setFont(gridFont());
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, width, BandTextHeight), int(side | Qt::AlignTop), text);
    return image;
}

// The expected picture of a range line: both texts whole, one at each side, with nothing to keep
// them apart. It therefore suits only ends that were not cut to halves.
QImage bothTexts(int width, const QString &start, const QString &end,
                 const QColor &pen = Qt::white)
{
    QImage image = bandImage(width);
    QPainter painter(&image);
    painter.setFont(gridFont());
    painter.setPen(pen);
    painter.drawText(QRect(0, 0, width, BandTextHeight), Qt::AlignLeft | Qt::AlignTop, start);
    painter.drawText(QRect(0, 0, width, BandTextHeight), Qt::AlignRight | Qt::AlignTop, end);
    return image;
}

// The columns holding ink (any pixel off the band colour), left to right.
QList<int> inkColumns(const QImage &image)
{
    QList<int> columns;
    // QColor::rgb gives an opaque value, as pixel does for an RGB32 image, so the test compares
    // colour alone.
    const QRgb band = colorOf(TmeKatastaseis::BandColor).rgb();
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != band) {
                columns << x;
                // One inked pixel is enough. Leaving the inner loop here lists each column once
                // and in rising order, so first() and last() are the edges of the ink.
                break;
            }
        }
    }
    return columns;
}

struct GridFixture
{
    explicit GridFixture(const QList<int> &stateCounts, QSize size = {400, 300})
        : builder(stateCounts)
    {
        grid.SyncWithEntity();
        exposed = showAndExpose(grid, size);
    }
    // Must stay ahead of grid, which is constructed from builder.manager and has to be destroyed
    // before it.
    EntityBuilder builder;
    TmeKatastaseis grid{builder.manager};
    // Kept as a flag because a QVERIFY in the constructor would only leave the constructor. Each
    // test checks it before relying on pixels or clicks.
    bool exposed = false;
};

} // namespace

class TestStatesGridWidget : public QObject
{
    Q_OBJECT

private slots:
    void cellsHaveTheirColours()
    {
        GridFixture f({2, 3});
        QVERIFY(f.exposed);
        f.grid.selectCell(1, 1); // the focus frame and the selected row move to row 1
        const RenderedPixels shown(f.grid);

        QCOMPARE(shown.at(30, 50), TmeKatastaseis::NameCellColor);
        QCOMPARE(shown.at(30, 0), Colors::Silver); // the name cell's frame
        QCOMPARE(shown.at(cellAt(1, 0).left + 30, 50), TmeKatastaseis::OtherRowColor);
        QCOMPARE(shown.at(cellAt(2, 1).left + 30, H + 50), TmeKatastaseis::SelectedRowColor);
        // The selected cell's right edge is a black line, in its last column of pixels.
        QCOMPARE(shown.at(cellAt(2, 1).right - 1, H + 30), quint32(Colors::Black));
        // The band, between the range's start (left) and end (right).
        QCOMPARE(shown.at(cellAt(2, 1).left + 30, H + BandHeight - 1), TmeKatastaseis::BandColor);
        // Row 0 is not selected now, so its range text must not use the selected row's colour.
        QVERIFY(shown.count(bandBox(cellAt(1, 0)), TmeKatastaseis::SelectedRowColor) == 0);
        QVERIFY(shown.lightCount(bandBox(cellAt(1, 0))) > 0); // the range in the row's colour
        // p has two states: its third cell shows the background gradient.
        const int y = 30;
        // The gradient runs over the height of the viewport, not of the cell, so y is passed as a
        // viewport coordinate.
        QCOMPARE(shown.at(cellAt(3, 0).left + 30, y),
                 GradientLineColor(y, f.grid.viewport()->height(), TmeKatastaseis::GradientTop,
                                   TmeKatastaseis::GradientMiddle,
                                   TmeKatastaseis::GradientBottom));
        QVERIFY(shown.darkCount(textBox(cellAt(0, 1))) > 0); // the name "q"
    }

    void focusFrameOnTheCurrentCell()
    {
        GridFixture f({2, 3});
        QVERIFY(f.exposed);
        f.grid.selectCell(3, 1);
        const RenderedPixels shown(f.grid);
        const CellBox frame = pictureBox(cellAt(3, 1));
        QCOMPARE(shown.at(frame.left, frame.top + 20), quint32(Colors::Black));
        QCOMPARE(shown.at(frame.right - 1, frame.top + 20), quint32(Colors::Black));
        const CellBox other = pictureBox(cellAt(2, 1));
        // The neighbour in the same selected row has plain row colour at the same place, so the
        // frame belongs to the current cell and not to the row.
        QCOMPARE(shown.at(other.left, other.top + 20), TmeKatastaseis::SelectedRowColor);
    }

    void emptyCellsNeverTakeTheFocus()
    {
        GridFixture f({2, 3});
        QVERIFY(f.exposed);
        // Column 3 of row 0 is empty because p has two states, so the click lands on p's last
        // state, in column 2.
        QTest::mouseClick(f.grid.viewport(), Qt::LeftButton, {},
                          QPoint(cellAt(3, 0).left + 10, 10));
        QCOMPARE(f.grid.cells().CurrentCol, 2);
        QTest::mouseClick(f.grid.viewport(), Qt::LeftButton, {}, QPoint(10, H + 10));
        QCOMPARE(f.grid.cells().CurrentCol, 1); // the name cell selects the first state
        QCOMPARE(f.grid.SelectedRow(), 1);
        QCOMPARE(f.grid.SelectedState(), 0);
    }

    void squaresForTheUsersOfAState()
    {
        GridFixture f({2, 1});
        QVERIFY(f.exposed);
        QList<quint32> colors;
        for (int i = 0; i < 30; ++i) {
            // The largest step is 29 * 8 = 232, which still fits the low byte, so the thirty
            // colours all differ and share the same 0x40 in the top byte.
            colors << (0x400000u | quint32(i * 8)); // distinct reds, never dark
            f.builder.addEntityState({{0, 0}}, "a.jpg", colors.last());
        }
        // Moves the selection and the focus frame to the other row, away from the cell whose
        // pixels are counted.
        f.grid.selectCell(1, 1);
        const RenderedPixels shown(f.grid);
        const CellBox cell = cellAt(1, 0);
        for (int i = 0; i < MaxSquares; ++i) {
            const CellBox square = squareBox(cell, i);
            // An exact count proves that the square is solid and that nothing is painted over it.
            QCOMPARE(shown.count(square, colors[i]), SquareSize * SquareSize);
        }
        // The 29th place holds "..." instead of a square; the 30th is not drawn.
        QCOMPARE(shown.count(ellipsisBox(cell), colors[28]), 0);
        QCOMPARE(shown.count(inner(cell, 0), colors[29]), 0);
        QVERIFY(shown.darkCount(ellipsisBox(cell)) > 0);
    }

    void thumbnailReplacesTheSquares()
    {
        GridFixture f({2, 3});
        QVERIFY(f.exposed);
        TModEntityKatastasi *entityState = f.builder.addEntityState({{1, 2}}, "a.jpg", 0x0000FF);
        // Made at the thumbnail size so that the picture fills its box: the count below demands
        // that every pixel there is green, with no border or background left.
        QImage green(ThumbnailWidth, ThumbnailHeight, QImage::Format_RGB32);
        green.fill(QColor(0, 255, 0));
        entityState->Thumbnail = std::make_unique<ThumbnailImage>(green);
        f.grid.ShowThumbnail(1, 3, entityState->Thumbnail.get());
        const RenderedPixels shown(f.grid);
        const CellBox picture = pictureBox(cellAt(3, 1));
        QCOMPARE(shown.count(picture, 0x00FF00), picture.width() * picture.height());
        // Blue is the entity state's own colour, so none of it in the whole cell means that its
        // square is gone.
        QCOMPARE(shown.count(cellAt(3, 1), 0x0000FF), 0);
    }

    void marksAreHatchedInMarkingMode()
    {
        GridFixture f({2, 3});
        QVERIFY(f.exposed);
        f.grid.setMarkMode(true);
        const QPoint inCell(cellAt(2, 1).left + 30, H + 40);
        QTest::mouseClick(f.grid.viewport(), Qt::LeftButton, {}, inCell);
        QVERIFY(f.grid.cells().cell(2, 1)->Marked);
        const CellBox picture = pictureBox(cellAt(2, 1));
        f.grid.clearFocus(); // the hatch itself, without the keyboard cursor over it
        // A loose lower bound: the hatch must be plainly there, but its exact pattern is left
        // free. The same count must be 0 once the mark is removed.
        QVERIFY(RenderedPixels(f.grid).count(picture, TmeKatastaseis::BandColor) > 20);
        QCOMPARE(f.grid.viewport()->cursor().shape(), Qt::PointingHandCursor);

        QTest::mouseClick(f.grid.viewport(), Qt::LeftButton, {}, inCell);
        QVERIFY(!f.grid.cells().cell(2, 1)->Marked);
        QVERIFY(!f.grid.HasMarks());
        QCOMPARE(RenderedPixels(f.grid).count(picture, TmeKatastaseis::BandColor), 0);
    }

    void marksAreNotDrawnOutsideMarkingMode()
    {
        GridFixture f({2});
        QVERIFY(f.exposed);
        TModEntityKatastasi *entityState = f.builder.addEntityState({{0, 1}});
        // Even a null thumbnail marks the cell, which gives a mark without entering marking mode.
        f.grid.ShowThumbnail(0, 2, nullptr); // marks the cell
        QVERIFY(f.grid.HasMarks());
        QCOMPARE(RenderedPixels(f.grid).count(pictureBox(cellAt(2, 0)), TmeKatastaseis::BandColor),
                 0);
        // Linking uses the marks whether or not they are drawn, so the cell marked above is bound.
        f.grid.LinkEntityState(entityState);
        QCOMPARE(entityState->PropertyStates, QList<TModPropertyState *>({f.builder.state(0, 1)}));
    }

    void leftmostColumnShowsSquaresWhenScrolled()
    {
        // Six states and the name column need seven columns, but the window is only three wide, so
        // the grid can scroll sideways.
        GridFixture f({6}, {3 * W, 2 * H + 40});
        QVERIFY(f.exposed);
        f.builder.addEntityState({{0, 2}}, "a.jpg", 0x00C000);
        // The scroll bar counts whole columns, not pixels.
        f.grid.horizontalScrollBar()->setValue(3); // column 3 (state 3) at the left edge
        QCOMPARE(f.grid.geometry().leftCol(), 3);
        const RenderedPixels shown(f.grid);
        // The box starts at x = 0, where the name cell stands in an unscrolled grid. The squares
        // must appear there for a state cell that has scrolled to the edge.
        QCOMPARE(shown.count(squareBox({0, 0, W, H}, 0), 0x00C000), SquareSize * SquareSize);
    }

    void clickReportsAndSelects()
    {
        GridFixture f({2, 3});
        QVERIFY(f.exposed);
        QSignalSpy clicked(&f.grid, &TmeKatastaseis::clicked);
        // Mouse events go to the viewport, which covers the cells, while the key events below go
        // to the grid itself.
        QTest::mouseClick(f.grid.viewport(), Qt::LeftButton, {}, QPoint(cellAt(3, 1).left + 5, H + 5));
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(f.grid.SelectedRow(), 1);
        QCOMPARE(f.grid.SelectedState(), 2);
        // The keyboard cursor follows the click; an arrow moves it, Space selects.
        QCOMPARE(f.grid.cursorCell(), QPoint(3, 1));
        QTest::keyClick(&f.grid, Qt::Key_Up);
        // From column 3 of row 1 the cursor goes up to row 0, whose last state is in column 2. The
        // selection stays in row 1 until Space is pressed, and Space also emits clicked, as a
        // mouse click does.
        QCOMPARE(f.grid.cursorCell(), QPoint(2, 0)); // held within p's two states
        QCOMPARE(f.grid.SelectedRow(), 1);
        QTest::keyClick(&f.grid, Qt::Key_Space);
        QCOMPARE(clicked.size(), 2);
        QCOMPARE(f.grid.SelectedRow(), 0);
        QCOMPARE(f.grid.cells().CurrentCol, 2);
    }

    // A range whose ends do not fit side by side is drawn with fewer digits, so that
    // the start's ink and the end's never meet; a short one is drawn as it is.
    void rangeEndsNeverMeet_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<int>("width");
        // The real text width inside a state cell. The fixed widths in other rows force tighter or
        // looser fits than the grid itself has.
        const int band = textBox(cellAt(1, 0)).width();
        QTest::newRow("thirds in the band") << 1.0 / 3 << 3.0 + 13.0 / 30 << band;
        QTest::newRow("thirds in 40 pixels") << 1.0 / 3 << 3.0 + 13.0 / 30 << 40;
        QTest::newRow("thirds in 90 pixels") << 1.0 / 3 << 3.0 + 13.0 / 30 << 90;
        QTest::newRow("3.225 and 6.25 in 40 pixels") << 3.225 << 6.25 << 40;
        QTest::newRow("negative ends") << -12.3456789 << -0.123456789 << band;
        QTest::newRow("a large end") << 0.5 << 123456.789 << band;
        QTest::newRow("not one digit fits") << -1e-300 << -3e-300 << band;
        QTest::newRow("not one digit fits in 20 pixels") << 1.5 << 2.5 << 20;
    }
    void rangeEndsNeverMeet()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(int, width);
        QImage drawn = bandImage(width);
        const CellBox line{0, 0, width, BandTextHeight};
        // Declared outside the block because the block has to end first: that destroys the
        // painter, and only then is the finished image read.
        RangeEnds shown;
        {
            QPainter painter(&drawn);
            painter.setFont(gridFont());
            painter.setPen(Qt::white);
            // The fit is measured with the metrics of the painter that then draws the texts, so
            // measuring and drawing use the same font.
            shown = rangeEndsIn(painter.fontMetrics(), line, start, end, QStringLiteral("."));
            drawRangeEnds(painter, line, shown);
        }
        QVERIFY(shown.shortened);
        const QList<int> ink = inkColumns(drawn);
        QVERIFY(!ink.isEmpty());
        if (shown.halves) {
            // Each end keeps to its half: the middle stays blank, with ink on both sides.
            const int half = (width - QFontMetrics(gridFont()).horizontalAdvance(u' ')) / 2;
            QVERIFY(ink.first() < half);
            QVERIFY(ink.last() >= width - half);
            for (int x : ink)
                QVERIFY2(x < half || x >= width - half, qPrintable(QString::number(x)));
            // Ends kept to their halves need not show their whole texts, so the comparisons below
            // do not apply to them.
            return;
        }
        // The cell draws the two shown texts whole, nothing else ...
        QCOMPARE(drawn, bothTexts(width, shown.start, shown.end));
        // ... and their ink, each drawn alone, leaves a blank column between them.
        const QList<int> startInk = inkColumns(textAlone(width, shown.start, Qt::AlignLeft));
        const QList<int> endInk = inkColumns(textAlone(width, shown.end, Qt::AlignRight));
        QVERIFY(!startInk.isEmpty() && !endInk.isEmpty());
        // If the start's ink ends at column 10, the end's may begin at 12 but not at 11: touching
        // counts as a failure even without overlap.
        QVERIFY2(startInk.last() + 1 < endInk.first(),
                 qPrintable(QStringLiteral("%1 | %2").arg(shown.start, shown.end)));
    }

    void shortRangesAreDrawnAsTheyAre_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("startText");
        QTest::addColumn<QString>("endText");
        const int band = textBox(cellAt(1, 0)).width();
        QTest::newRow("0 to 25") << 0.0 << 25.0 << band << "0" << "25";
        QTest::newRow("25 to 50 in 30 pixels") << 25.0 << 50.0 << 30 << "25" << "50";
        // The same range is shortened in the 40-pixel row of the test above, so it is the width
        // and not the number of digits that decides.
        QTest::newRow("3.225 to 6.25") << 3.225 << 6.25 << band << "3.225" << "6.25";
        QTest::newRow("-5.5 to 100") << -5.5 << 100.0 << band << "-5.5" << "100";
    }
    void shortRangesAreDrawnAsTheyAre()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(int, width);
        QFETCH(QString, startText);
        QFETCH(QString, endText);
        QImage drawn = bandImage(width);
        const CellBox line{0, 0, width, BandTextHeight};
        QPainter painter(&drawn);
        painter.setFont(gridFont());
        painter.setPen(Qt::white);
        const RangeEnds shown =
            rangeEndsIn(painter.fontMetrics(), line, start, end, QStringLiteral("."));
        drawRangeEnds(painter, line, shown);
        // The painter shares this scope with the image, so it is ended by hand before the image is
        // compared.
        painter.end();
        QVERIFY(!shown.shortened);
        QCOMPARE(drawn, bothTexts(width, startText, endText));
    }

    // In the grid: the band of a long REAL range shows it shortened, and the cell's
    // hint and its name for screen readers hold the full values.
    void shortenedRangeKeepsItsFullValues()
    {
        GridFixture f({2});
        QVERIFY(f.exposed);
        TModProperty &property = *f.builder.entity().Properties.front();
        property.DataType = f.builder.manager.DataTypes().real();
        property.States[0]->StartValue = 1.0 / 3;
        property.States[0]->EndValue = 3.0 + 13.0 / 30;
        // The property was edited directly, so the grid is synced again before its hint, its names
        // and its pixels are read.
        f.grid.SyncWithEntity();
        const CellBox cell = cellAt(1, 0);
        const QPoint inCell(cell.left + 20, cell.top + 30);
        QCOMPARE(f.grid.shortenedRangeHint(inCell), QStringLiteral("0.3333333333 – 3.433333333"));
        // The second state's range fits its band, so there is no hint to give.
        QVERIFY(f.grid.shortenedRangeHint(QPoint(cellAt(2, 0).left + 20, 30)).isEmpty());
        // The name for screen readers joins the full values with the word "to", where the hint has
        // a dash.
        QVERIFY(f.grid.accessibleCellName({1, 0}).contains(
            QStringLiteral("0.3333333333 to 3.433333333")));

        // What the band shows: the range's line with its ends apart.
        const RenderedPixels shown(f.grid);
        const CellBox text = textBox(cell);
        const QImage line = shown.image.copy(text.left, text.top, text.width(), BandTextHeight);
        const TModPropertyState &state = *property.States[0];
        // The expected ends are worked out again with the same font and box instead of being
        // written as fixed texts, because the number of digits that fit depends on the font in
        // use.
        const RangeEnds ends = rangeEndsIn(QFontMetrics(gridFont()), text, state.StartValue,
                                           state.EndValue, QStringLiteral("."));
        // bothTexts draws whole texts only, so the comparison needs ends shortened by digits and
        // not cut to halves.
        QVERIFY(ends.shortened && !ends.halves);
        // In the selected row's colour, the row being the grid's first.
        QCOMPARE(line.convertToFormat(QImage::Format_RGB32),
                 bothTexts(text.width(), ends.start, ends.end,
                           colorOf(TmeKatastaseis::SelectedRowColor)));
    }

    void columnCountFollowsTheLongestProperty_data()
    {
        QTest::addColumn<QList<int>>("stateCounts");
        QTest::addColumn<int>("columns");
        QTest::newRow("one state") << QList<int>{1} << 2;
        QTest::newRow("2 and 3") << QList<int>{2, 3} << 4;
        // Seven states plus the name column give 8, wherever the longest property stands in the
        // list.
        QTest::newRow("longest in the middle") << QList<int>{1, 7, 2} << 8;
    }
    void columnCountFollowsTheLongestProperty()
    {
        QFETCH(QList<int>, stateCounts);
        EntityBuilder builder(stateCounts);
        TmeKatastaseis grid(builder.manager);
        // The grid is never shown here: syncing alone settles the column and row counts.
        grid.SyncWithEntity();
        QTEST(grid.geometry().columnCount(), "columns");
        QCOMPARE(grid.geometry().rowCount(), int(stateCounts.size()));
    }
};

// Widgets need a QApplication, which QTEST_MAIN creates before the tests run.
QTEST_MAIN(TestStatesGridWidget)
#include "TestStatesGridWidget.moc"
