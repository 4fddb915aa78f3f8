/*
 * Draws the combinations overview, sends it input, and reads back both its pixels and the state
 * behind it. The usual fixture has property p with 2 states and q with 3, which gives the rows p,
 * q and "p, q" under a heading row. Pixel tests sample a RenderedPixels snapshot at places mostly
 * taken from the cell boxes, and take a new snapshot after a change. Input tests send key, mouse
 * and drag events straight to the widget or its viewport, then ask the combinations for the
 * current cell or the drop cells.
 */
#include "tests/support/KeyNames.h"
#include "tests/views/ViewsFixture.h"
#include "views/CellLayouts.h"
#include "views/ThreeColourGradient.h"

#include <QAction>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QUrl>

using namespace OverviewCellLayout;

namespace {

constexpr quint32 Silver = Colors::Silver;
constexpr quint32 Black = Colors::Black;
constexpr quint32 White = Colors::White;

// The caller owns the result. The paths become local file URLs, the form in which a drag carries
// files; the conversion does not need the files to exist.
QMimeData *iconFiles(const QStringList &files)
{
    auto *data = new QMimeData;
    QList<QUrl> urls;
    for (const QString &file : files)
        urls << QUrl::fromLocalFile(file);
    data->setUrls(urls);
    return data;
}

// Sends a drag of the data over a viewport point, as a drag from the icon list does.
bool dragOver(QWidget *viewport, const QMimeData *data, QPoint point)
{
    // Enter comes before move, as in a real drag. sendEvent runs the handlers at once, so both
    // events hold their verdict when the return statement reads them, and a single refusal makes
    // the result false.
    QDragEnterEvent enter(point, Qt::CopyAction, data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(point, Qt::CopyAction, data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(viewport, &move);
    return enter.isAccepted() && move.isAccepted();
}

// Sends the drop alone; call dragOver first with the same point, so that the drop meets the state
// a drag leaves behind.
void dropOn(QWidget *viewport, const QMimeData *data, QPoint point)
{
    QDropEvent drop(point, Qt::CopyAction, data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(viewport, &drop);
}

// The gradient spans the whole viewport height, so the colour depends on y and the height, not on
// x. The value comes from GradientLineColor itself: a comparison tests where the background shows,
// not the colour formula.
quint32 gradientAt(const TmeOverviewKatastaseis &overview, int y)
{
    return GradientLineColor(y, overview.viewport()->height(), TmeOverviewKatastaseis::GradientTop,
                             TmeOverviewKatastaseis::GradientMiddle,
                             TmeOverviewKatastaseis::GradientBottom);
}

} // namespace

// A slot with a twin ending in _data runs once for each row the twin adds. A failing QVERIFY or
// QCOMPARE returns from the slot at once, so whatever a test allocates needs a local owner.
class TestOverviewWidget : public QObject
{
    Q_OBJECT

private slots:
    void headingBands()
    {
        ViewsFixture f({2, 3});
        QVERIFY(f.exposed);
        const RenderedPixels shown(*f.overview());
        QCOMPARE(shown.at(95, 15), TmeOverviewKatastaseis::HeaderColor);
        QCOMPARE(shown.at(95, 17), gradientAt(*f.overview(), 17)); // one pixel higher
        QCOMPARE(shown.at(100, 5), gradientAt(*f.overview(), 5)); // between the two bands
        QCOMPARE(shown.at(101, 15), TmeOverviewKatastaseis::HeaderColor);
        QCOMPARE(shown.at(599, 15), TmeOverviewKatastaseis::HeaderColor);
        QVERIFY(shown.lightCount({2, 2, 100, 17}) > 0);   // "Properties"
        QVERIFY(shown.lightCount({103, 2, 300, 17}) > 0); // "Combinations"

        // Scrolling by 3 moves the gap between the bands away from x = 100, and the second band
        // takes its place there.
        f.overview()->horizontalScrollBar()->setValue(3);
        const RenderedPixels scrolled(*f.overview());
        QCOMPARE(scrolled.at(0, 15), TmeOverviewKatastaseis::HeaderColor);
        QCOMPARE(scrolled.at(100, 5), TmeOverviewKatastaseis::HeaderColor);
    }

    void combinationsWithShadowsAndCovers()
    {
        ViewsFixture f({2, 3});
        QVERIFY(f.exposed);
        // The pairs are property and state, counted from zero: p1, q1 and q2. One state per
        // property can be picked from them in two ways, (p1, q1) and (p1, q2).
        f.builder.addEntityState({{0, 0}, {1, 0}, {1, 1}}, "a.jpg", 0x2080E0);
        f.views.refreshOverview();
        const RenderedPixels shown(*f.overview());

        // The face is the inner part of the cell, with a black line at its left edge. Silver shows
        // beyond it at the right and bottom, while the cell's top left corner still shows the
        // background.
        const CellBox first = ViewsFixture::overviewCell({1, 1});
        const CellBox face = faceBox(first);
        QCOMPARE(shown.at(face.left, face.top + 5), Black);
        QCOMPARE(shown.at(face.left + 6, face.top + 6), White);
        QCOMPARE(shown.at(first.right - 1, first.top + 10), Silver); // the shadow
        QCOMPARE(shown.at(first.left + 8, first.bottom - 1), Silver);
        QCOMPARE(shown.at(first.left, first.top), gradientAt(*f.overview(), first.top));

        // Row {p, q}: (p1, q1) and (p1, q2) are covered, (p2, q1) is not.
        for (int column : {1, 3}) {
            // The state of p changes fastest: column = 1 + p index + 2 * q index. So (p1, q1) is
            // column 1, (p2, q1) column 2 and (p1, q2) column 3.
            const CellBox c = faceBox(ViewsFixture::overviewCell({column, 3}));
            QCOMPARE(shown.at(c.left + 6, c.top + 6), 0x2080E0u);
        }
        const CellBox uncovered = faceBox(ViewsFixture::overviewCell({2, 3}));
        QCOMPARE(shown.at(uncovered.left + 6, uncovered.top + 6), White);
        // Row {p} has two combinations; the third cell shows the background.
        const CellBox empty = ViewsFixture::overviewCell({3, 1});
        QCOMPARE(shown.at(empty.left + 8, empty.top + 8),
                 gradientAt(*f.overview(), empty.top + 8));
        QVERIFY(shown.darkCount(ViewsFixture::overviewCell({0, 3})) > 0); // "p, q"
    }

    void separatorUnderTheLastRowOfEachSize()
    {
        ViewsFixture f({2, 3});
        QVERIFY(f.exposed);
        // Index, from zero, of the row where combinations of two properties begin; rows p and q
        // come before it.
        QCOMPARE(f.combinations().SectionStarts(), QList<int>({2}));
        const RenderedPixels shown(*f.overview());
        // The heading is row 0 and rows are 18 pixels high, so row 2 covers y = 36 to 53 and the
        // separator is its last line. Below row 1, at y = 35, the number of properties stays the
        // same and the background shows.
        const int underRow2 = 3 * 18 - 1;
        QCOMPARE(shown.at(500, underRow2), Black);
        QCOMPARE(shown.at(105, underRow2), Black);
        QCOMPARE(shown.at(0, underRow2), Black);
        QCOMPARE(shown.at(500, 2 * 18 - 1), gradientAt(*f.overview(), 2 * 18 - 1));
    }

    void currentCellGetsASecondFrame()
    {
        ViewsFixture f({2, 3});
        QVERIFY(f.exposed);
        const CellBox frame = currentFrameBox(ViewsFixture::overviewCell({2, 1}));
        QCOMPARE(RenderedPixels(*f.overview()).at(frame.left, frame.top + 5), White);
        QTest::mouseClick(f.overview()->viewport(), Qt::LeftButton, {},
                          ViewsFixture::pointIn({2, 1}));
        QCOMPARE(f.combinations().CurrentCombination()->cell(), (OverviewCell{2, 1}));
        // The click gave the overview the focus; its keyboard cursor, drawn over the
        // same cell then, goes with the focus.
        f.overview()->clearFocus();
        QCOMPARE(RenderedPixels(*f.overview()).at(frame.left, frame.top + 5), Black);
    }

    void arrowKeysMoveTheCursorAndSpaceSelects()
    {
        ViewsFixture f({2, 3});
        QVERIFY(f.exposed);
        // selectCell sets both the cursor and the current cell. The keys then part them: arrows
        // move the cursor alone, and Space makes its cell current.
        f.overview()->selectCell({2, 2});
        QTest::keyClick(f.overview(), Qt::Key_Down);
        QCOMPARE(f.overview()->cursorCell(), QPoint(2, 3));
        QCOMPARE(f.combinations().CurrentCell(), std::optional(OverviewCell{2, 2}));
        QTest::keyClick(f.overview(), Qt::Key_Space);
        QCOMPARE(f.combinations().CurrentCell(), std::optional(OverviewCell{2, 3}));
        QTest::keyClick(f.overview(), Qt::Key_Left);
        QTest::keyClick(f.overview(), Qt::Key_Left); // column 0 cannot become current
        QTest::keyClick(f.overview(), Qt::Key_Space);
        QCOMPARE(f.combinations().CurrentCell(), std::optional(OverviewCell{1, 3}));
        QTest::keyClick(f.overview(), Qt::Key_Down); // no row below the last
        QTest::keyClick(f.overview(), Qt::Key_Space);
        QCOMPARE(f.combinations().CurrentCombination()->cell(), (OverviewCell{1, 3}));
    }

    // Rows p (2 combinations), q (3) and p, q (6); the cursor starts at (1, 1).
    void navigationKeysMoveTheCursor_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QPoint>("cursor");
        QTest::newRow("Right") << "Right" << QPoint(2, 1);
        QTest::newRow("held within the row") << "Right Right Right" << QPoint(2, 1);
        QTest::newRow("End") << "Down End" << QPoint(3, 2);
        // End reaches column 3 of row q. Row p has 2 columns, so Up pulls the cursor back to
        // column 2.
        QTest::newRow("Down keeps the column inside") << "Down End Up" << QPoint(2, 1);
        QTest::newRow("Home") << "Down Down End Home" << QPoint(1, 3);
        QTest::newRow("Ctrl+End") << "Ctrl+End" << QPoint(6, 3);
        QTest::newRow("Ctrl+Home") << "Ctrl+End Ctrl+Home" << QPoint(1, 1);
        // The three rows fit on one page, so PgDown stops at the last. PgUp from (6, 3) reaches
        // row 1, where column 6 is cut to 2.
        QTest::newRow("PageDown") << "PgDown" << QPoint(1, 3);
        QTest::newRow("PageUp") << "Ctrl+End PgUp" << QPoint(2, 1);
        QTest::newRow("not above the first row") << "Up Left" << QPoint(1, 1);
    }

    void navigationKeysMoveTheCursor()
    {
        QFETCH(QString, keys);
        QFETCH(QPoint, cursor);
        ViewsFixture f({2, 3});
        QVERIFY(f.exposed);
        pressKeys(f.overview(), keys);
        QCOMPARE(f.overview()->cursorCell(), cursor);
        QVERIFY(!f.combinations().CurrentCell()); // moving selects nothing
    }

    void cursorIsDrawnWhileFocused()
    {
        ViewsFixture f({2, 3});
        QVERIFY(f.exposed);
        // A widget gets the keyboard focus only in the active window, so activation must be
        // complete before setFocus is tested.
        f.overview()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.overview()));
        pressKeys(f.overview(), QStringLiteral("Down Right"));
        const CellBox cell = ViewsFixture::overviewCell({2, 2});
        const QColor highlight = f.overview()->palette().color(QPalette::Highlight);
        // The outline in the highlight colour, the style's faint frame blended over it.
        const auto outlined = [&] {
            // Each call takes a new snapshot. The differences of the three channels are added and
            // must stay below 12 together, which leaves room for the blended frame.
            const QColor shown = RenderedPixels(*f.overview()).image.pixelColor(cell.left + 1, cell.top + 9);
            return std::abs(shown.red() - highlight.red()) + std::abs(shown.green() - highlight.green())
                       + std::abs(shown.blue() - highlight.blue())
                   < 12;
        };
        QVERIFY(!outlined());
        f.overview()->setFocus();
        QVERIFY(outlined());
        f.overview()->clearFocus();
        QVERIFY(!outlined());
    }

    void threeIconsOnColumnFiveAssignTwo()
    {
        ViewsFixture f({2, 3});
        QVERIFY(f.exposed);
        QSignalSpy chosen(&f.views, &StatesViews::choosePictureRequested);
        QSignalSpy ended(&f.views, &StatesViews::endMarkingRequested);
        const QStringList files{"/pictures/a.jpg", "/pictures/b.jpg", "/pictures/c.jpg"};
        // The drag and drop events only point at the data, so it has to live until the drop is
        // done.
        const std::unique_ptr<QMimeData> data(iconFiles(files));
        QWidget *viewport = f.overview()->viewport();

        // The files fill cells from the pointed one to the right, one each. Row "p, q" ends at
        // column 6, so from column 5 two files fit and c.jpg is left over.
        QVERIFY(dragOver(viewport, data.get(), ViewsFixture::pointIn({5, 3})));
        QCOMPARE(f.combinations().DropCells(), QList<OverviewCell>({{5, 3}, {6, 3}}));
        const RenderedPixels highlighted(*f.overview());
        for (int column : {5, 6}) {
            const CellBox face = faceBox(ViewsFixture::overviewCell({column, 3}));
            QCOMPARE(highlighted.at(face.left + 6, face.top + 6), quint32(Colors::Navy));
            QCOMPARE(highlighted.at(face.left, face.top + 6), White);
        }

        dropOn(viewport, data.get(), ViewsFixture::pointIn({5, 3}));
        const TModEntityStates &made = f.builder.entity().EntityStates;
        QCOMPARE(made.size(), size_t(2));
        QCOMPARE(made[0]->IconFile, files[0]);
        // Column 5 is (p1, q3) and column 6 is (p2, q3). state() counts from zero, so q3 is
        // state(1, 2).
        QCOMPARE(made[0]->PropertyStates,
                 QList<TModPropertyState *>({f.builder.state(0, 0), f.builder.state(1, 2)}));
        QCOMPARE(made[1]->PropertyStates,
                 QList<TModPropertyState *>({f.builder.state(0, 1), f.builder.state(1, 2)}));
        QCOMPARE(f.combinations().Combination({6, 3})->IconFile(), files[1]);
        QCOMPARE(chosen.size(), 2);
        QCOMPARE(chosen.at(1).at(0).toString(), files[1]);
        QCOMPARE(ended.size(), 2);
        QVERIFY(f.combinations().DropCells().isEmpty());
    }

    void dragsWithoutFilesAreRefused()
    {
        ViewsFixture f({2, 3});
        QVERIFY(f.exposed);
        // The text looks like a file name, but the data holds no URLs, and text alone must not
        // pass as a file.
        QMimeData text;
        text.setText(QStringLiteral("a.jpg"));
        QVERIFY(!dragOver(f.overview()->viewport(), &text, ViewsFixture::pointIn({1, 1})));
        QVERIFY(f.combinations().DropCells().isEmpty());
    }

    void leavingClearsTheHighlights()
    {
        ViewsFixture f({2, 3});
        QVERIFY(f.exposed);
        const std::unique_ptr<QMimeData> data(iconFiles({"/pictures/a.jpg"}));
        QVERIFY(dragOver(f.overview()->viewport(), data.get(), ViewsFixture::pointIn({1, 1})));
        QCOMPARE(f.combinations().DropCells().size(), 1);
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(f.overview()->viewport(), &leave);
        QVERIFY(f.combinations().DropCells().isEmpty());
    }

    void mouseMovesReportTheHint_data()
    {
        QTest::addColumn<OverviewCell>("cell");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("showHint");
        QTest::newRow("combination of two properties")
            << OverviewCell{6, 3} << QStringList{"p, 51-100 (2)", "q, 51-100 (3)"} << true;
        QTest::newRow("one property") << OverviewCell{1, 1} << QStringList{"p, 0-50 (1)"} << true;
        // Cells without a combination still report the move, with an empty hint and showHint
        // false. Column 0 holds the names, and row p ends at column 2.
        QTest::newRow("names") << OverviewCell{0, 3} << QStringList{} << false;
        QTest::newRow("empty cell") << OverviewCell{4, 1} << QStringList{} << false;
    }
    void mouseMovesReportTheHint()
    {
        QFETCH(OverviewCell, cell);
        QFETCH(QStringList, lines);
        ViewsFixture f({2, 3});
        QVERIFY(f.exposed);
        QSignalSpy moves(f.overview(), &TmeOverviewKatastaseis::OnOverviewMouseMove);
        const QPoint point = ViewsFixture::pointIn(cell);
        QMouseEvent move(QEvent::MouseMove, point, f.overview()->viewport()->mapToGlobal(point),
                         Qt::NoButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(f.overview()->viewport(), &move);
        QCOMPARE(moves.size(), 1);
        const QString hint = moves.at(0).at(0).toString();
        // A hint of two lines splits into three pieces, the last one empty, which takeLast
        // removes. An empty hint splits into one empty piece, so the same step leaves an empty
        // list.
        QStringList shown = hint.split(QStringLiteral("\n\r"));
        QCOMPARE(shown.takeLast(), QString()); // every line ends in LF CR
        QCOMPARE(shown, lines.isEmpty() ? QStringList() : lines);
        QTEST(moves.at(0).at(2).toBool(), "showHint");
        QCOMPARE(moves.at(0).at(3).toBool(), false);
        QCOMPARE(moves.at(0).at(4).toInt(), point.x());
        QCOMPARE(moves.at(0).at(5).toInt(), point.y());
    }

    void namesColumnShowsAnOrdinaryTooltip()
    {
        ViewsFixture f({2, 3});
        QVERIFY(f.exposed);
        QWidget *viewport = f.overview()->viewport();
        const QPoint point = ViewsFixture::pointIn({0, 3});
        QMouseEvent move(QEvent::MouseMove, point, viewport->mapToGlobal(point), Qt::NoButton,
                         Qt::NoButton, {});
        QCoreApplication::sendEvent(viewport, &move);
        QHelpEvent help(QEvent::ToolTip, point, viewport->mapToGlobal(point));
        QCoreApplication::sendEvent(viewport, &help);
        // The tooltip may appear only after events have been processed, so the check is repeated
        // until it holds or times out.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("p, q"));
        // Tooltips are shared by the whole application, so this one is hidden before another test
        // runs.
        QToolTip::hideText();
    }

    void popupMenuHasItsTwoItems()
    {
        ViewsFixture f({2, 3});
        QMenu *menu = f.overview()->PopupMenuUsedKatastaseis();
        QCOMPARE(menu->actions(),
                 QList<QAction *>({f.overview()->menuEpiskopisi(), f.overview()->N22()}));
        QCOMPARE(f.overview()->menuEpiskopisi()->text(), QStringLiteral("Preview"));
        QCOMPARE(f.overview()->N22()->text(), QStringLiteral("Change colour"));
        QVERIFY(f.overview()->menuEpiskopisi()->isEnabled());
        QVERIFY(!f.overview()->N22()->isEnabled());
        QCOMPARE(f.overview()->headerText(0), QStringLiteral("Properties"));
        QCOMPARE(f.overview()->headerText(1), QStringLiteral("Combinations"));
    }

    void highlightScrollsTheCombinationIntoView()
    {
        // Four properties give 2^4 - 1 = 15 rows, and the last has 4^4 = 256 columns, far more
        // than a 400 by 200 window shows. highlightStates counts from one, so the four pairs name
        // the last state of each property: column 256 of row 15.
        ViewsFixture f({4, 4, 4, 4}, {400, 200});
        QVERIFY(f.exposed);
        f.views.highlightStates({{1, 4}, {2, 4}, {3, 4}, {4, 4}});
        const OverviewCell last{256, 15};
        QCOMPARE(f.combinations().CurrentCell(), std::optional(last));
        QVERIFY(f.overview()->geometry().cellBox(last.column, last.row).has_value());
        // There is no property 5, so the request matches nothing and the current cell stays.
        f.views.highlightStates({{5, 1}});
        QCOMPARE(f.combinations().CurrentCell(), std::optional(last));
    }
};

QTEST_MAIN(TestOverviewWidget)
#include "TestOverviewWidget.moc"
