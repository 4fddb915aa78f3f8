/*
 * Drives StatesViews, its overview, its grid and the hint window as real widgets and checks the
 * status texts, timers, thumbnails and widget ownership that result. A test that builds a
 * ViewsFixture starts with the overview refreshed once; it then changes the entity through the
 * builder and calls refreshOverview() to carry the change over. The grid follows the entity
 * separately, through SyncWithEntity() or statesPageShown(). The hint window is reached both
 * through overviewMouseMove() with its timer and directly through showFor().
 */
#include "tests/views/ViewsFixture.h"
#include "views/CellLayouts.h"
#include "views/TfrmShowImageHint.h"
#include "views/Thumbnail.h"

#include <QAction>
#include <QCursor>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Keeps the order of emission, so last() is the newest status text and count() tells how often one
// was sent.
QStringList texts(const QSignalSpy &spy)
{
    QStringList all;
    for (const QList<QVariant> &arguments : spy)
        all << arguments.at(0).toString();
    return all;
}

// A picture file of one colour in the folder.
QString pictureIn(const QTemporaryDir &folder, const QColor &color)
{
    // 120 x 84 is exactly twice the 60 x 42 of a thumbnail, and one colour throughout lets a test
    // compare any pixel exactly after scaling.
    QImage picture(120, 84, QImage::Format_RGB32);
    picture.fill(color);
    const QString file = folder.filePath(QStringLiteral("picture.png"));
    // A failed save gives an empty name, which a caller can check before using the file.
    return picture.save(file) ? file : QString();
}

} // namespace

class TestStatesViews : public QObject
{
    Q_OBJECT

private slots:
    void refreshRebuildsWithStatusTexts()
    {
        ViewsFixture f({2, 3});
        f.builder.addEntityState({{0, 1}}, "a.jpg", 0x112233);
        // The fixture's own refresh has already recorded texts, so they are dropped to leave those
        // of the refresh below.
        f.status.clear();
        f.views.refreshOverview();
        QCOMPARE(texts(f.status), QStringList({"text 99", "text 105"}));
        // Each non-empty set of properties is a group: two properties give p, q and p with q, so 2
        // * 2 - 1 = 3.
        QCOMPARE(f.combinations().GroupCount(), 3);
        // Property 0 in state 1 is the second combination of the first group: column 2, row 1,
        // because column 0 holds the names and row 0 the heading.
        QVERIFY(f.combinations().Combination({2, 1})->Assigned());
    }

    void refreshClearsTheGridMarks()
    {
        ViewsFixture f({2});
        f.grid()->SyncWithEntity();
        f.grid()->setMarkMode(true);
        // In mark mode selecting a cell marks it; the check that follows makes sure there is a
        // mark for the refresh to clear.
        f.grid()->selectCell(1, 0);
        QVERIFY(f.grid()->HasMarks());
        f.views.refreshOverview();
        QVERIFY(!f.grid()->HasMarks());
    }

    void refreshOfAClosedEntityEmptiesTheOverview()
    {
        ViewsFixture f({2, 3});
        f.builder.manager.CloseEntity();
        f.views.refreshOverview();
        // The three groups built by the fixture must go once the manager has no open entity.
        QCOMPARE(f.combinations().GroupCount(), 0);
        QCOMPARE(texts(f.status).last(), QStringLiteral("text 105"));
    }

    void refreshTimerMergesRestartsIntoOneRefresh()
    {
        ViewsFixture f({2, 3});
        QTimer &timer = f.views.TimerTriggerRefreshKatastaseis();
        QVERIFY(timer.isSingleShot());
        QCOMPARE(timer.interval(), 1000);
        // A third property raises the group count from 3 to 2 * 2 * 2 - 1 = 7, which makes the
        // delayed rebuild visible in GroupCount().
        f.builder.entity().AddProperty();
        f.status.clear();
        f.views.restartRefreshTimer();
        f.views.restartRefreshTimer();
        QVERIFY(timer.isActive());
        QCOMPARE(f.combinations().GroupCount(), 3); // nothing rebuilt yet
        // The wait runs the event loop for up to 10 seconds, well beyond the 1-second interval, so
        // a slow machine does not fail the test.
        QTRY_COMPARE_WITH_TIMEOUT(texts(f.status).count(QStringLiteral("text 105")), 1, 10000);
        QVERIFY(!timer.isActive()); // one start, one refresh
        QCOMPARE(f.combinations().GroupCount(), 7);

        f.views.restartRefreshTimer();
        f.views.stopRefreshTimer();
        QVERIFY(!timer.isActive());
    }

    void hintTimerFollowsTheMouse()
    {
        ViewsFixture f({2, 3});
        QTimer &timer = f.views.TimerShowHint();
        // Point (110, 25) lies in the first combination, which spans x 100 to 115 and y 18 to 35.
        // The two flags choose the delay: true with false waits 500 ms, true with true 10 ms.
        f.views.overviewMouseMove("p, 0-50 (1)\n\r", "", true, false, 110, 25);
        QVERIFY(timer.isActive());
        QCOMPARE(timer.interval(), 500);
        // The same position again changes nothing, even without a hint.
        f.views.overviewMouseMove("", "", false, false, 110, 25);
        QVERIFY(timer.isActive());
        // One pixel further is still the same cell, yet it counts as a move: the point is
        // compared, not the cell. Without a hint to show, the pending one is dropped.
        f.views.overviewMouseMove("", "", false, false, 111, 25);
        QVERIFY(!timer.isActive());
        QVERIFY(!f.views.frmShowImageHint()->isVisible());
        f.views.overviewMouseMove("p, 0-50 (1)\n\r", "", true, true, 112, 25);
        QCOMPARE(timer.interval(), 10);
        // Opening the popup menu must cancel a pending hint, or it would come up over the menu.
        emit f.overview()->PopupMenuUsedKatastaseis()->aboutToShow();
        QVERIFY(!timer.isActive());
    }

    void hintShowsBelowTheOverviewTop()
    {
        ViewsFixture f({2, 3});
        // The hint's place is worked out from global cursor positions, so the overview has to be
        // on screen first.
        QVERIFY(f.exposed);
        TfrmShowImageHint *hint = f.views.frmShowImageHint();
        const QPoint inside = f.overview()->viewport()->mapToGlobal(QPoint(180, 62));
        QCursor::setPos(inside);
        f.views.overviewMouseMove("p, 51-100 (2)\n\rq, 51-100 (3)\n\r", "/no/such.jpg", true, true,
                                  180, 62);
        QTRY_VERIFY(hint->isVisible());
        // The balloon's tip is at (70, height) in the window, so this offset puts the tip 4 pixels
        // above the cursor.
        QCOMPARE(hint->pos(), QPoint(inside.x() - 70, inside.y() - 4 - hint->height()));
        // Lines arrive separated by a line feed and a carriage return; the label must get the line
        // feed alone.
        QCOMPARE(hint->Label1()->text(), QStringLiteral("p, 51-100 (2)\nq, 51-100 (3)\n"));
        // The picture's path does not exist, so the label with text 108 takes the picture's place
        // and ImageWorkingIcon stays hidden.
        QCOMPARE(hint->Label2()->text(), QStringLiteral("text 108"));
        QVERIFY(!hint->ImageWorkingIcon()->isVisibleTo(hint));
        QVERIFY(hint->Timer1()->isActive());
        hint->close();
        QVERIFY(!hint->Timer1()->isActive());

        // Above the overview the hint that comes due is not shown.
        const QPoint above = f.overview()->mapToGlobal(QPoint(180, -20));
        QCursor::setPos(above);
        // x is 181 instead of 180 because a repeated position is ignored and would not start the
        // timer. When the timer runs out, the real cursor position decides, and it is 20 pixels
        // above the overview.
        f.views.overviewMouseMove("p, 0-50 (1)\n\r", "", true, true, 181, 62);
        QTRY_VERIFY(!f.views.TimerShowHint().isActive());
        QVERIFY(!hint->isVisible());
    }

    void hintWindowShape()
    {
        TfrmShowImageHint hint;
        QCOMPARE(hint.size(), QSize(294, 141));
        // The box takes the upper 111 rows; the tail runs from x 55 to 85 at its foot down to the
        // tip at (70, 141).
        QCOMPARE(TfrmShowImageHint::balloonOutline({294, 141}),
                 QPolygon({{70, 141}, {85, 111}, {294, 111}, {294, 0}, {0, 0}, {0, 111},
                           {55, 111}}));
        const QRegion shape = hint.mask();
        QVERIFY(shape.contains(QPoint(150, 50)));
        QVERIFY(shape.contains(QPoint(70, 130))); // the tip
        // At y 130 the tail is about 11 pixels wide, from x 64 to 75, so points beside it at 10
        // and 200 must lie outside the mask.
        QVERIFY(!shape.contains(QPoint(10, 130)));
        QVERIFY(!shape.contains(QPoint(200, 130)));
        QCOMPARE(hint.Label2()->text(), QStringLiteral("[Κενό]"));
        QCOMPARE(hint.Label2()->geometry(), QRect(3, 3, 105, 105));
        QCOMPARE(hint.ImageWorkingIcon()->geometry(), QRect(2, 2, 107, 107));
        QCOMPARE(hint.Label1()->geometry(), QRect(116, 2, 177, 111));

        QImage image(hint.size(), QImage::Format_RGB32);
        hint.render(&image);
        // The 2-pixel navy outline shows whole on all four sides of the box, inside the
        // window's shape.
        for (const QPoint outline : {QPoint(150, 0), QPoint(150, 1), QPoint(0, 60), QPoint(1, 60),
                                     QPoint(292, 60), QPoint(293, 60), QPoint(200, 109),
                                     QPoint(200, 110)}) {
            QVERIFY(shape.contains(outline));
            QCOMPARE(image.pixelColor(outline), QColor(0, 0, 128));
        }
        QCOMPARE(image.pixelColor(250, 60), QColor(Qt::white));
    }

    void hintWindowShowsAnExistingPicture()
    {
        QTemporaryDir folder;
        const QString file = pictureIn(folder, QColor(200, 0, 0));
        QVERIFY(!file.isEmpty());
        TfrmShowImageHint hint;
        hint.showFor({400, 400}, file, "p, 0-50 (1)\n\r");
        QVERIFY(hint.ImageWorkingIcon()->isVisibleTo(&hint));
        QImage image(hint.size(), QImage::Format_RGB32);
        hint.render(&image);
        // Point (50, 50) is inside ImageWorkingIcon, which covers 2 to 108 both ways, so the
        // picture's colour must show there.
        QCOMPARE(image.pixelColor(50, 50), QColor(200, 0, 0));
    }

    // A state name of a mebibyte without blanks would hold the window while the
    // label lays it out: the hint shows its start.
    void hintWindowShowsTheStartOfALongText()
    {
        TfrmShowImageHint hint;
        hint.showFor({400, 400}, QString(), QString(1 << 20, u'a') + QStringLiteral(", 0-50 (1)"));
        QCoreApplication::processEvents();
        const QList<QLabel *> labels = hint.findChildren<QLabel *>();
        // The label is found by its first letter, so the test does not depend on which label holds
        // the text.
        const auto text = std::find_if(labels.begin(), labels.end(),
                                       [](const QLabel *label) { return label->text().startsWith(u'a'); });
        QVERIFY(text != labels.end());
        // The cut leaves 1000 characters plus an ellipsis; the range at the end of the text is
        // lost with the rest.
        QCOMPARE((*text)->text(), QString(1000, u'a') + QChar(0x2026));
    }

    void hintWindowClosesByItself()
    {
        TfrmShowImageHint hint;
        QCOMPARE(hint.Timer1()->interval(), 10000);
        QVERIFY(hint.Timer1()->isSingleShot());
        // Shortened from 10 seconds so the test need not wait. This relies on showFor() starting
        // the timer with the interval it already has.
        hint.Timer1()->setInterval(1);
        hint.showFor({400, 400}, QString(), QString());
        QTRY_VERIFY(!hint.isVisible());
    }

    void hintWindowClosesWhenTheMouseMovesOverIt()
    {
        TfrmShowImageHint hint;
        hint.showFor({400, 400}, QString(), QString());
        QVERIFY(hint.isVisible());
        QMouseEvent move(QEvent::MouseMove, QPointF(40, 40), QPointF(0, 0), Qt::NoButton,
                         Qt::NoButton, {});
        // sendEvent() delivers at once, so the window must be hidden by the next line without
        // running the event loop. No button is pressed: a plain move is enough.
        QCoreApplication::sendEvent(&hint, &move);
        QVERIFY(!hint.isVisible());
    }

    void previewShowsTheIconInTheGrid()
    {
        QTemporaryDir folder;
        const QString file = pictureIn(folder, QColor(0, 160, 0));
        ViewsFixture f({2, 3});
        QVERIFY(f.exposed);
        TModEntityKatastasi *entityState = f.builder.addEntityState({{0, 1}, {1, 2}}, file);
        f.views.refreshOverview();
        f.grid()->SyncWithEntity();
        QVERIFY(showAndExpose(*f.grid(), {400, 300}));
        QSignalSpy ended(&f.views, &StatesViews::endMarkingRequested);
        // Column 6 of row 3 is p in state 1 with q in state 2: 1 * 3 + 2 = 5 counted from 0, plus
        // 1 for the names column.
        f.overview()->selectCell({6, 3});
        f.overview()->menuEpiskopisi()->trigger();

        QCOMPARE(ended.size(), 1);
        QVERIFY(entityState->Thumbnail);
        // Both cells that make up the combination point to the one image held by the entity state,
        // so its Thumbnail must outlive their pointers. In the grid, state s of a property is in
        // column s + 1.
        QCOMPARE(f.grid()->cells().cell(2, 0)->Thumbnail, entityState->Thumbnail.get());
        QCOMPARE(f.grid()->cells().cell(3, 1)->Thumbnail, entityState->Thumbnail.get());
        QCOMPARE(f.grid()->cells().cell(1, 0)->Thumbnail, nullptr);
        // The cell is column 3, row 1 of 61 x 66 cells: 3 * 61 = 183 and 66. Its picture box is 58
        // x 48, and all 2784 pixels must be green.
        const CellBox picture = StateCellLayout::pictureBox({183, 66, 244, 132});
        QCOMPARE(RenderedPixels(*f.grid()).count(picture, 0x00A000),
                 picture.width() * picture.height());

        // A combination without an entity state clears the thumbnails.
        f.overview()->selectCell({1, 3});
        f.views.ShowCurrentIcon();
        QCOMPARE(f.grid()->cells().cell(3, 1)->Thumbnail, nullptr);
    }

    void previewOfAnUnreadablePictureSaysSo()
    {
        ViewsFixture f({2});
        f.builder.addEntityState({{0, 0}}, "/no/such/picture.jpg");
        f.views.refreshOverview();
        f.grid()->SyncWithEntity();
        f.overview()->selectCell({1, 1});
        f.views.ShowCurrentIcon();
        // A failed load reports once, with the path, and leaves the cell without a thumbnail.
        QCOMPARE(f.builder.messages.texts.size(), 1);
        QVERIFY(f.builder.messages.texts.first().contains("/no/such/picture.jpg"));
        QCOMPARE(f.grid()->cells().cell(1, 0)->Thumbnail, nullptr);
    }

    void statesPageShowsText104AndSyncsTheGrid()
    {
        ViewsFixture f({2, 3});
        f.builder.texts.setText(104, QStringLiteral("text 104"));
        f.views.statesPageShown();
        QCOMPARE(texts(f.status).last(), QStringLiteral("text 104"));
        QCOMPARE(f.grid()->cells().rowCount(), 2);
        // One column for the names plus the largest state count, 3; the property with two states
        // leaves its last cell over.
        QCOMPARE(f.grid()->cells().columnCount(), 4);
    }

    void thumbnailsAreSixtyByFortyTwo()
    {
        QTemporaryDir folder;
        const QString file = pictureIn(folder, QColor(10, 20, 30));
        const QImage thumbnail = StatesViews::MakeThumbnail(file);
        QCOMPARE(thumbnail.size(), QSize(60, 42));
        QCOMPARE(thumbnail.pixelColor(30, 20), QColor(10, 20, 30));
        // A file that cannot be read gives a null image, which callers have to test for.
        QVERIFY(StatesViews::MakeThumbnail(folder.filePath("missing.jpg")).isNull());
    }

    void gridClickShowsText98()
    {
        ViewsFixture f({2});
        f.grid()->SyncWithEntity();
        f.grid()->selectCell(2, 0);
        QCOMPARE(texts(f.status).last(), QStringLiteral("text 98"));
    }

    // Checks both orders of destruction when a widget has a parent of its own. If the views go
    // first, they delete their widgets and the parent keeps no child. If the parent goes first, it
    // deletes the widget and the views must see a null pointer, not delete it again.
    void widgetsMayBeOwnedByTheMainWindow()
    {
        EntityBuilder builder({2});
        auto window = std::make_unique<QWidget>();
        {
            StatesViews views(builder.manager, builder.texts, builder.messages);
            views.strgrKatastaseisOntotitas()->setParent(window.get());
            views.meOverviewKatastaseis1()->setParent(window.get());
        }
        QVERIFY(window->children().isEmpty());

        StatesViews views(builder.manager, builder.texts, builder.messages);
        views.meOverviewKatastaseis1()->setParent(window.get());
        // unique_ptr lets the window be destroyed here, while the views are still alive.
        window.reset();
        QCOMPARE(views.meOverviewKatastaseis1(), nullptr);
    }
};

QTEST_MAIN(TestStatesViews)
#include "TestStatesViews.moc"
