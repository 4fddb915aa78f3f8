/*
 * Checks the arithmetic behind the drawing without opening a window: which box a cell has and
 * which cell a point hits, how far a grid scrolls, where the parts of a cell lie, and the colour
 * of each gradient line. Most tests are pairs: a _data() method fills a table of inputs and
 * expected results, and the method of the same name runs once for each row. The boxes use the
 * CellBox rule that right and bottom lie just outside. An empty optional means that no cell is in
 * view or under the point.
 */
#include "views/CellLayouts.h"
#include "views/GridGeometry.h"
#include "views/ThreeColourGradient.h"

#include <QTest>

// Lets the type travel through the test tables, whose columns are stored and fetched by registered
// type.
Q_DECLARE_METATYPE(CellBox)
Q_DECLARE_METATYPE(std::optional<CellBox>)
Q_DECLARE_METATYPE(std::optional<QPoint>)

namespace {

// The overview's sizes: column 0 100 wide, the others 16, rows 18, one heading row.
GridGeometry overviewGrid(int columns, int rows, QSize viewport, int leftCol = 0, int topRow = 1)
{
    GridGeometry grid({100, 16, 18, 1});
    grid.setCounts(columns, rows);
    grid.setViewport(viewport);
    // Comes last because setTopLeft() limits the position to the scroll range, which depends on
    // the counts and the viewport.
    grid.setTopLeft(leftCol, topRow);
    return grid;
}

} // namespace

class TestViewGeometry : public QObject
{
    Q_OBJECT

private slots:
    void cellBoxes_data()
    {
        QTest::addColumn<int>("leftCol");
        QTest::addColumn<int>("topRow");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<std::optional<CellBox>>("box");
        QTest::newRow("names") << 0 << 1 << 0 << 1 << std::optional(CellBox{0, 18, 100, 36});
        QTest::newRow("first combination")
            << 0 << 1 << 1 << 3 << std::optional(CellBox{100, 54, 116, 72});
        // Left edge 100 + 5 * 16 = 180, top edge 3 * 18 = 54.
        QTest::newRow("sixth combination")
            << 0 << 1 << 6 << 3 << std::optional(CellBox{180, 54, 196, 72});
        // Row 0 is the fixed heading: it keeps its place at the top whatever topRow is.
        QTest::newRow("heading stays when scrolled down")
            << 0 << 5 << 1 << 0 << std::optional(CellBox{100, 0, 116, 18});
        QTest::newRow("scrolled-away row") << 0 << 5 << 1 << 3 << std::optional<CellBox>();
        QTest::newRow("row at the top after scrolling")
            << 0 << 5 << 1 << 5 << std::optional(CellBox{100, 18, 116, 36});
        // Unlike the heading row, the names column is not fixed: with leftCol 3 it is out of view
        // and column 3 starts at x 0.
        QTest::newRow("column 0 scrolls away") << 3 << 1 << 0 << 1 << std::optional<CellBox>();
        QTest::newRow("left column at the edge")
            << 3 << 1 << 3 << 1 << std::optional(CellBox{0, 18, 16, 36});
        QTest::newRow("beyond the right edge") << 0 << 1 << 60 << 1 << std::optional<CellBox>();
        // The box runs to 404 although the viewport ends at 400: a cell partly in view keeps its
        // full size and is not clipped.
        QTest::newRow("partly visible at the right")
            << 0 << 1 << 19 << 1 << std::optional(CellBox{388, 18, 404, 36});
    }
    void cellBoxes()
    {
        QFETCH(int, leftCol);
        QFETCH(int, topRow);
        QFETCH(int, column);
        QFETCH(int, row);
        // With 20 rows of which 10 fit below the heading, topRow can go up to 10, so the 5 used in
        // the table is not cut back.
        const GridGeometry grid = overviewGrid(202, 20, {400, 200}, leftCol, topRow);
        QTEST(grid.cellBox(column, row), "box");
    }

    void cellsAtPoints_data()
    {
        QTest::addColumn<int>("leftCol");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<std::optional<QPoint>>("cell");
        QTest::newRow("heading name") << 0 << QPoint(5, 5) << std::optional(QPoint(0, 0));
        QTest::newRow("names of row 2") << 0 << QPoint(99, 40) << std::optional(QPoint(0, 2));
        QTest::newRow("first combination") << 0 << QPoint(100, 18) << std::optional(QPoint(1, 1));
        // (132 - 100) / 16 = 2 columns past the first gives column 3; y 71 is the last pixel line
        // of row 3, which covers 54 to 71.
        QTest::newRow("third column") << 0 << QPoint(132, 71) << std::optional(QPoint(3, 3));
        QTest::newRow("scrolled sideways") << 10 << QPoint(0, 20) << std::optional(QPoint(10, 1));
        // The 8 rows end at 8 * 18 = 144, so y 190 is inside the viewport but on no cell.
        QTest::newRow("below the last row") << 0 << QPoint(120, 190) << std::optional<QPoint>();
        QTest::newRow("outside") << 0 << QPoint(-1, 5) << std::optional<QPoint>();
    }
    void cellsAtPoints()
    {
        QFETCH(int, leftCol);
        QFETCH(QPoint, point);
        const GridGeometry grid = overviewGrid(202, 8, {400, 200}, leftCol);
        QTEST(grid.cellAt(point), "cell");
    }

    void scrollRanges_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QSize>("viewport");
        QTest::addColumn<int>("maxLeftCol");
        QTest::addColumn<int>("maxTopRow");
        // Once column 0 has scrolled away, 400 / 16 = 25 columns fit, so the last start is 202 -
        // 25 = 177. topRow never falls below 1, the row under the heading.
        QTest::newRow("202 columns, 3 rows") << 202 << 4 << QSize(400, 200) << 177 << 1;
        QTest::newRow("everything fits") << 5 << 4 << QSize(400, 200) << 0 << 1;
        // The heading leaves 200 - 18 = 182 pixels, room for 10 whole rows: 256 - 10 = 246.
        QTest::newRow("255 rows") << 202 << 256 << QSize(400, 200) << 177 << 246;
        // A viewport smaller than its single cell still gives the lowest values, not negative
        // ones.
        QTest::newRow("one column") << 1 << 1 << QSize(50, 10) << 0 << 1;
    }
    void scrollRanges()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QSize, viewport);
        const GridGeometry grid = overviewGrid(columns, rows, viewport);
        QTEST(grid.maxLeftCol(), "maxLeftCol");
        QTEST(grid.maxTopRow(), "maxTopRow");
    }

    void scrollingIntoView()
    {
        GridGeometry grid = overviewGrid(202, 256, {400, 200});
        grid.scrollIntoView(100, 200);
        // Scrolls just far enough: columns 76 to 100 are the 25 that fit, with the wanted one
        // last.
        QCOMPARE(grid.leftCol(), 100 - 25 + 1);
        QCOMPARE(grid.topRow(), 200 - 10 + 1);
        QVERIFY(grid.cellBox(100, 200).has_value());
        // Going back, the wanted cell becomes the first one in view instead of the last.
        grid.scrollIntoView(3, 2);
        QCOMPARE(grid.leftCol(), 3);
        QCOMPARE(grid.topRow(), 2);
        // Positions out of range are pulled to the nearest end, on each axis separately.
        grid.setTopLeft(1000, -4);
        QCOMPARE(grid.leftCol(), grid.maxLeftCol());
        QCOMPARE(grid.topRow(), 1);
    }

    void rowsAndColumnsInView()
    {
        const GridGeometry grid = overviewGrid(202, 30, {400, 100}, 2, 10);
        // Below the heading 82 pixels remain, enough for four rows and part of a fifth, so row 14
        // counts although it is cut off. The heading row 0 is listed first.
        QCOMPARE(grid.rowsInView(), QList<int>({0, 10, 11, 12, 13, 14}));
        QCOMPARE(grid.lastColumnInView(), 2 + 24);
        // A grid without heading rows and with cells of 61 x 66. There is more room than cells, so
        // the counts set the limits and row 0 is an ordinary row.
        const GridGeometry states = [] {
            GridGeometry g({61, 61, 66, 0});
            g.setCounts(4, 2);
            g.setViewport({400, 300});
            return g;
        }();
        QCOMPARE(states.rowsInView(), QList<int>({0, 1}));
        QCOMPARE(states.lastColumnInView(), 3);
    }

    void cellParts_data()
    {
        QTest::addColumn<CellBox>("part");
        QTest::addColumn<CellBox>("expected");
        {
            using namespace StateCellLayout;
            // This is column 1, row 1 of the states grid. Its frame and band start at x 60, one
            // pixel inside the left neighbour.
            const CellBox cell{61, 66, 122, 132};
            QTest::newRow("state: text") << textBox(cell) << CellBox{63, 67, 120, 132};
            QTest::newRow("state: frame") << frameBox(cell) << CellBox{60, 66, 122, 131};
            QTest::newRow("state: band") << bandBox(cell) << CellBox{60, 66, 122, 82};
            QTest::newRow("state: first square") << squareBox(cell, 0) << CellBox{61, 82, 71, 92};
            QTest::newRow("state: sixth square") << squareBox(cell, 5) << CellBox{111, 82, 121, 92};
            QTest::newRow("state: seventh square")
                << squareBox(cell, 6) << CellBox{61, 92, 71, 102};
            // 27 % 6 = 3 gives left 61 + 30 = 91, and 27 / 6 = 4 gives top 66 + 16 + 40 = 122.
            QTest::newRow("state: 28th square") << squareBox(cell, 27) << CellBox{91, 122, 101, 132};
            // Ties the fixed offsets of ellipsisBox() to the square layout, so a change to one
            // without the other fails here.
            QTest::newRow("state: ellipsis in the 29th place")
                << ellipsisBox(cell) << squareBox(cell, MaxSquares);
            QTest::newRow("state: picture") << pictureBox(cell) << CellBox{62, 82, 120, 130};
        }
        using namespace OverviewCellLayout;
        const CellBox cell{116, 18, 132, 36};
        QTest::newRow("overview: shadow") << shadowBox(cell) << CellBox{118, 21, 132, 36};
        QTest::newRow("overview: face") << faceBox(cell) << CellBox{116, 19, 130, 34};
        QTest::newRow("overview: current frame")
            << currentFrameBox(cell) << CellBox{117, 20, 129, 33};
        QTest::newRow("overview: heading of names")
            << headerNameBox(CellBox{0, 0, 100, 18}) << CellBox{0, 0, 100, 17};
        QTest::newRow("overview: heading band")
            << headerBandBox(CellBox{100, 0, 116, 18}, false, 100, 400) << CellBox{101, 0, 400, 17};
        QTest::newRow("overview: heading band scrolled")
            << headerBandBox(CellBox{0, 0, 16, 18}, true, 100, 400) << CellBox{0, 0, 400, 17};
        QTest::newRow("overview: heading text")
            << headerTextBox(CellBox{101, 0, 400, 17}) << CellBox{103, 2, 400, 17};
        QTest::newRow("overview: separator") << separatorBox(cell, 400) << CellBox{0, 35, 400, 36};
    }
    void cellParts()
    {
        QFETCH(CellBox, part);
        QTEST(part, "expected");
    }

    void gradientLines_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("height");
        QTest::addColumn<uint>("color");
        // Top B6A08B, middle FFFFFF, bottom EFCCCC (blue, green, red).
        QTest::newRow("first line is the top") << 0 << 100 << 0xB6A08Bu;
        // Each colour's share is rounded by itself before adding. Blue: 182 / 2 = 91 and 255 / 2 =
        // 127.5, rounded to 128, give 219 or DB. Red: 139 / 2 = 69.5, rounded to 70, gives 198 or
        // C6.
        QTest::newRow("a quarter: halves round to even") << 25 << 100 << 0xDBD0C6u;
        QTest::newRow("the middle line belongs to the lower half") << 50 << 100 << 0xFFFEFEu;
        QTest::newRow("last line is the bottom") << 99 << 100 << 0xEFCCCCu;
        QTest::newRow("odd height: half rounds to even") << 50 << 101 << 0xFFFFFFu;
        QTest::newRow("one line high") << 0 << 1 << 0xB6A08Bu;
    }
    void gradientLines()
    {
        QFETCH(int, y);
        QFETCH(int, height);
        QTEST(uint(GradientLineColor(y, height, 0xB6A08B, 0xFFFFFF, 0xEFCCCC)), "color");
    }

    void gradientNeverCarriesIntoTheNextChannel()
    {
        // Both 255 at f = 0.5: 127.5 and 127.5 each round up to 128.
        QCOMPARE(GradientLineColor(1, 4, 0x0000FF, 0x0000FF, 0x0000FF), quint32(0x0000FF));
    }
};

// No widget is created, so the tests run without a display.
QTEST_GUILESS_MAIN(TestViewGeometry)
#include "TestViewGeometry.moc"
