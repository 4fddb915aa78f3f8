/*
 * Exercises StatesGridCells without a widget, over entities that the builder makes from a list of
 * state counts, one property per grid row. Column 0 holds the names, so state n of a property sits
 * in column n + 1. A test selects, marks or links through the cells, or edits the entity behind
 * them and then calls RebuildCells or SyncWithEntity so that the cells catch up.
 */
#include "tests/views/EntityBuilder.h"
#include "views/StatesGridCells.h"

#include <QTest>

namespace {

// Adds nothing to its base: the tests only compare its address.
class SomeThumbnail : public EntityStateThumbnail
{
};

struct GridFixture
{
    explicit GridFixture(const QList<int> &stateCounts) : builder(stateCounts)
    {
        cells.SyncWithEntity();
    }
    // Declared before cells because members are built in this order and cells is constructed from
    // builder.manager; it is also destroyed after cells.
    EntityBuilder builder;
    StatesGridCells cells{builder.manager};
};

} // namespace

class TestStatesGridCells : public QObject
{
    Q_OBJECT

private slots:
    void cellsFollowTheEntity()
    {
        GridFixture f({2, 4, 1});
        QCOMPARE(f.cells.rowCount(), 3);
        QCOMPARE(f.cells.columnCount(), 5); // the property with most states sets it
        // cell takes column then row, while builder.state takes property then state, so column 2
        // of row 1 is state 1 of property 1.
        QCOMPARE(f.cells.cell(2, 1)->State, f.builder.state(1, 1));
        QCOMPARE(f.cells.cell(3, 0), nullptr); // p has two states
        QCOMPARE(f.cells.cell(0, 0), nullptr); // names have no object

        // Deleting from the highest index down leaves the lower indexes unchanged. One state
        // remains, so the two of the first property now set the width: 2 + 1 = 3 columns.
        f.builder.entity().Properties[1]->DeleteState(3);
        f.builder.entity().Properties[1]->DeleteState(2);
        f.builder.entity().Properties[1]->DeleteState(1);
        f.cells.RebuildCells();
        QCOMPARE(f.cells.columnCount(), 3);
        QCOMPARE(f.cells.cell(2, 1), nullptr);
    }

    void atLeastTwoColumns()
    {
        GridFixture f({1});
        QCOMPARE(f.cells.columnCount(), 2);
    }

    void selecting_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("currentCol");
        QTest::addColumn<int>("selectedRow");
        QTest::addColumn<int>("selectedState");
        QTest::newRow("a state") << 2 << 1 << 2 << 1 << 1;
        QTest::newRow("the name cell selects the first state") << 0 << 1 << 1 << 1 << 0;
        // With two states in row 0, column 4 is empty, and the selection falls back to column 2,
        // which is state 1.
        QTest::newRow("an empty cell selects the row's last state") << 4 << 0 << 2 << 0 << 1;
    }
    void selecting()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        GridFixture f({2, 4});
        QVERIFY(f.cells.SelectCell(column, row));
        QTEST(f.cells.CurrentCol, "currentCol");
        QCOMPARE(f.cells.CurrentRow, row);
        QTEST(f.cells.SelectedRow, "selectedRow");
        QTEST(f.cells.SelectedState, "selectedState");
    }

    void selectingOutsideThePropertiesChangesNothing()
    {
        GridFixture f({2});
        // A single property gives only row 0, so row 1 is refused with false and the earlier
        // selection stays.
        QVERIFY(!f.cells.SelectCell(1, 1));
        QCOMPARE(f.cells.SelectedRow, 0);
    }

    void markingToggles()
    {
        GridFixture f({2, 3});
        f.cells.SelectCell(2, 1);
        QVERIFY(!f.cells.HasMarks()); // not in marking mode
        f.cells.MarkMode = true;
        // In marking mode each SelectCell call on the same cell flips its mark: the first sets it,
        // the second clears it.
        f.cells.SelectCell(2, 1);
        QVERIFY(f.cells.cell(2, 1)->Marked);
        f.cells.SelectCell(2, 1);
        QVERIFY(!f.cells.cell(2, 1)->Marked);
        QVERIFY(!f.cells.HasMarks());
    }

    void linkingBindsTheMarkedStatesInGridOrder()
    {
        GridFixture f({2, 3});
        f.cells.MarkMode = true;
        // Marked out of order on purpose: the binding must come out by row and then by column,
        // whatever the order of the calls.
        f.cells.SelectCell(3, 1);
        f.cells.SelectCell(1, 0);
        f.cells.SelectCell(1, 1);
        TModEntityKatastasi *entityState = f.builder.entity().AddEntityState("a.jpg", 1);
        f.cells.LinkEntityState(entityState);
        QCOMPARE(entityState->PropertyStates,
                 QList<TModPropertyState *>(
                     {f.builder.state(0, 0), f.builder.state(1, 0), f.builder.state(1, 2)}));
        // The link is kept on both sides, so the property state lists the entity state too.
        QCOMPARE(f.builder.state(1, 2)->EntityStates, QList<TModEntityKatastasi *>({entityState}));

        // Linking again after a change of marks replaces the binding.
        f.cells.SelectCell(1, 0);
        // The call on cell (1, 0) has just removed its mark, so relinking must also take the
        // entity state out of that state's own list.
        f.cells.LinkEntityState(entityState);
        QCOMPARE(entityState->PropertyStates,
                 QList<TModPropertyState *>({f.builder.state(1, 0), f.builder.state(1, 2)}));
        QVERIFY(f.builder.state(0, 0)->EntityStates.isEmpty());

        f.cells.UnlinkEntityState(entityState);
        QVERIFY(entityState->PropertyStates.isEmpty());
        QVERIFY(f.builder.state(1, 2)->EntityStates.isEmpty());
    }

    void thumbnailsMarkAndClear()
    {
        GridFixture f({2});
        TModEntityKatastasi *entityState = f.builder.addEntityState({{0, 1}});
        entityState->Thumbnail = std::make_unique<SomeThumbnail>();
        // ShowThumbnail takes row then column, the reverse of cell, and marks the cell it fills.
        f.cells.ShowThumbnail(0, 2, entityState->Thumbnail.get());
        f.cells.ShowThumbnail(0, 3, entityState->Thumbnail.get()); // no object: ignored
        QVERIFY(f.cells.cell(2, 0)->Marked);
        QCOMPARE(f.cells.liveThumbnail(*f.cells.cell(2, 0)), entityState->Thumbnail.get());
        f.cells.ClearMarksAndThumbnails();
        QVERIFY(!f.cells.HasMarks());
        QCOMPARE(f.cells.cell(2, 0)->Thumbnail, nullptr);
    }

    void thumbnailOfARemovedEntityStateIsNotShown()
    {
        GridFixture f({2});
        TModEntityKatastasi *entityState = f.builder.addEntityState({{0, 1}});
        entityState->Thumbnail = std::make_unique<SomeThumbnail>();
        f.cells.ShowThumbnail(0, 2, entityState->Thumbnail.get());
        unlinkEntityState(entityState);
        f.builder.entity().EntityStates.clear();
        // The cell was given its thumbnail while the entity state existed. Once the entity no
        // longer holds that state, liveThumbnail must answer null instead of the pointer it was
        // given.
        f.cells.RebuildCells();
        QCOMPARE(f.cells.liveThumbnail(*f.cells.cell(2, 0)), nullptr);
    }

    void resetFreesCellsAndSelection()
    {
        GridFixture f({2, 3});
        f.cells.SelectCell(3, 1);
        f.cells.ResetCells();
        QCOMPARE(f.cells.cell(1, 0), nullptr);
        QCOMPARE(f.cells.SelectedRow, 0);
        QCOMPARE(f.cells.SelectedState, 0);
        // The current column resets to 1, not 0, because column 0 is for names and is never the
        // current cell.
        QCOMPARE(f.cells.CurrentCol, 1);
        QCOMPARE(f.cells.CurrentRow, 0);
    }

    void selectionStaysInsideAfterRemovals()
    {
        GridFixture f({2, 4});
        f.cells.SelectCell(4, 1);
        f.builder.entity().Properties[1]->DeleteState(3);
        // Until the rebuild the cell of the deleted state is not handed out.
        QCOMPARE(f.cells.cell(4, 1), nullptr);
        f.cells.RebuildCells();
        // The selection was on column 4, state 3. With three states left it moves back to the last
        // one, column 3 and state 2.
        QCOMPARE(f.cells.CurrentCol, 3);
        QCOMPARE(f.cells.SelectedState, 2);

        // Removing the selected row's whole property leaves one row with two states, so the
        // selection must land in row 0 on state 0 or 1.
        f.builder.entity().Properties.pop_back();
        f.cells.SyncWithEntity();
        QCOMPARE(f.cells.SelectedRow, 0);
        QCOMPARE(f.cells.CurrentRow, 0);
        QVERIFY(f.cells.SelectedState < 2);
    }

    void syncClearsMarks()
    {
        GridFixture f({2});
        f.cells.MarkMode = true;
        f.cells.SelectCell(1, 0);
        f.cells.SyncWithEntity();
        QVERIFY(!f.cells.HasMarks());
    }
};

QTEST_GUILESS_MAIN(TestStatesGridCells)
#include "TestStatesGridCells.moc"
