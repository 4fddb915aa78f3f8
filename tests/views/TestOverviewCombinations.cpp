/*
 * Checks the grid that lists, row by row, the non-empty subsets of an entity's properties and, in
 * each row, the combinations of their states. A test builds an entity, lets the overview derive
 * rows from the property state counts, and then places entity states, which cover the cells their
 * property states match. Selection, drop targets, hints, assigning and filling icons, counting and
 * the search for uncovered cells are tested on top of that. The refresh tests edit the entity
 * first and compare the result with a placing from scratch. Cells are written {column, row}, both
 * counted from 1, while positions of properties and states in the model count from 0. The last
 * test covers the number formatting on its own.
 */
#include "model/PropertyRemoval.h"
#include "tests/views/EntityBuilder.h"
#include "views/GeneralNumberText.h"
#include "views/OverviewCombinations.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

using Cells = QList<OverviewCell>;
using StateList = QList<QPair<int, int>>;

// Test columns carry their values by metatype, so the two types are declared here before addColumn
// and QFETCH name them.
Q_DECLARE_METATYPE(StatePairs)
Q_DECLARE_METATYPE(std::optional<OverviewCell>)

namespace {

// Builds the overview the way the refresh does.
void refresh(OverviewCombinations &overview, EntityBuilder &builder)
{
    // Clearing comes first because the state counts are added one by one: a second call on the
    // same overview, as everyCombinationKeepsItsOwnPicture makes, would otherwise add to the
    // earlier ones.
    overview.ClearOverview();
    // The counts go in by property order, which fixes both the order of the rows and which
    // property varies fastest inside a row.
    for (const auto &property : builder.entity().Properties)
        overview.AddPropertyStateCount(int(property->States.size()));
    // The rows must exist before anything is placed, since placing looks for matching cells in
    // them. Entity states then go in by their order in the entity, so where two cover one cell the
    // later one shows.
    overview.BuildCombinations();
    for (const auto &entityState : builder.entity().EntityStates)
        overview.PlaceEntityState(entityState.get());
}

// One number per row, in row order. Entities of 2 and 3 states give 2, 3, 6: the two single
// properties and then their product.
QList<int> combinationCounts(const OverviewCombinations &overview)
{
    QList<int> counts;
    for (const TCombinedIdiotites &group : overview.Groups())
        counts << group.CombinationCount();
    return counts;
}

// Collects the covered cells row by row and by column within a row. Tests compare the list as a
// whole, so the expected cells have to be written in this reading order, whatever order the entity
// states were placed in.
Cells coveredCells(const OverviewCombinations &overview)
{
    Cells cells;
    for (const TCombinedIdiotites &group : overview.Groups()) {
        // The index j counts from 0 while the cell it yields counts columns from 1, so j = 5 in
        // row 3 is the cell {6, 3}.
        for (int j = 0; j < group.CombinationCount(); ++j) {
            if (group.Combination(j).Assigned())
                cells << group.Combination(j).cell();
        }
    }
    return cells;
}

// "p1 q2" for a combination: the property names with their state numbers.
QString shortName(const TCombinedIdiotita &combination)
{
    // StateNumber counts from 1, so the first combination of the row {p, q} reads "p1 q1".
    QStringList parts;
    for (const TCombinedCoordinates &c : combination.Coordinates())
        parts << c.PropertyName + QString::number(c.StateNumber);
    return parts.join(u' ');
}

// The entity states and links made, one line each: an entity state's picture and
// (property, state) positions, a property state's entity states by position in the
// entity, and the entity state covering each combination.
QStringList madeStates(EntityBuilder &builder, const OverviewCombinations &overview)
{
    // Positions stand in for pointers throughout, which lets the result for one entity be compared
    // with that for another entity built separately. Colours are left out because they are drawn
    // at random; the filling test checks them by replaying the generator.
    const TModEntityStates &made = builder.entity().EntityStates;
    const auto indexOf = [&made](const TModEntityKatastasi *entityState) {
        const auto found = std::find_if(made.begin(), made.end(), [entityState](const auto &m) {
            return m.get() == entityState;
        });
        // A pointer that is not among the entity's states, a null one included, gives -1. An
        // uncovered combination therefore prints -1 instead of failing.
        return found == made.end() ? -1 : int(found - made.begin());
    };
    QStringList lines;
    for (const auto &entityState : made) {
        // These lines keep the order in which the states were made and the order of the property
        // states inside each, so a difference in either shows up in the comparison.
        QString line = entityState->IconFile + u':';
        for (const TModPropertyState *state : entityState->PropertyStates)
            line += QStringLiteral(" %1.%2").arg(state->Owner->Name).arg(
                state->Owner->IndexOfState(state));
        lines << line;
    }
    // The links are read from the other side here. A property state that lists its entity states
    // in another order, or misses one, gives a different line even when the lines above agree.
    for (const auto &property : builder.entity().Properties) {
        for (const auto &state : property->States) {
            QString line = property->Name + u'.' + QString::number(property->IndexOfState(state.get()))
                           + u':';
            for (const TModEntityKatastasi *entityState : state->EntityStates)
                line += u' ' + QString::number(indexOf(entityState));
            lines << line;
        }
    }
    // Every cell gets a line, covered or not, so a cell covered by mistake is noticed as well as
    // one left out.
    for (const TCombinedIdiotites &group : overview.Groups()) {
        for (int j = 0; j < group.CombinationCount(); ++j) {
            const TCombinedIdiotita combination = group.Combination(j);
            lines << QStringLiteral("(%1, %2): %3 %4")
                         .arg(combination.cell().column)
                         .arg(combination.cell().row)
                         .arg(indexOf(combination.EntityState()))
                         .arg(combination.IconFile());
        }
    }
    return lines;
}

} // namespace

// Qt Test runs the slots one by one, and a slot ending in _data supplies the rows for the slot of
// the same name without that ending. The class has no fields: tests that need an entity build
// their own, so they don't depend on what an earlier test left in it.
class TestOverviewCombinations : public QObject
{
    Q_OBJECT

private slots:
    // Rows are ordered by the size of the subset and then by property order. A section start is
    // the number of rows before the size grows: three properties have 3 single rows and 3 pairs,
    // hence 3 and 6. A lone property has no second section and so no start.
    void rowsFollowTheSubsets_data()
    {
        QTest::addColumn<QList<int>>("stateCounts");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("combinations");
        QTest::addColumn<QList<int>>("sectionStarts");
        QTest::addColumn<int>("columns");

        QTest::newRow("2 and 3 states") << QList<int>{2, 3} << QStringList{"p", "q", "p, q"}
                                        << QList<int>{2, 3, 6} << QList<int>{2} << 202;
        QTest::newRow("one property") << QList<int>{4} << QStringList{"p"} << QList<int>{4}
                                      << QList<int>{} << 202;
        QTest::newRow("three properties")
            << QList<int>{2, 1, 3} << QStringList{"p", "q", "r", "p, q", "p, r", "q, r", "p, q, r"}
            << QList<int>{2, 1, 3, 2, 6, 3, 6} << QList<int>{3, 6} << 202;
        // The column count is the longest row plus 2, but at least 202. Here 15 * 14 = 210 gives
        // 212, while the 6 combinations of the first case leave the minimum in force.
        QTest::newRow("wide row") << QList<int>{15, 14} << QStringList{"p", "q", "p, q"}
                                  << QList<int>{15, 14, 210} << QList<int>{2} << 212;
    }
    void rowsFollowTheSubsets()
    {
        QFETCH(QList<int>, stateCounts);
        EntityBuilder builder(stateCounts);
        OverviewCombinations overview(builder.manager, builder.messages);
        refresh(overview, builder);

        QStringList names;
        for (const TCombinedIdiotites &group : overview.Groups())
            names << group.PropertyNames().join(QStringLiteral(", "));
        QTEST(names, "names");
        QTEST(combinationCounts(overview), "combinations");
        QTEST(overview.SectionStarts(), "sectionStarts");
        QTEST(overview.ColumnCount(), "columns");
        // The grid has one row more than there are groups, because row 0 holds no combinations and
        // the groups begin at row 1.
        QCOMPARE(overview.RowCount(), overview.GroupCount() + 1);
        QCOMPARE(overview.StateCounts(), stateCounts);
    }

    // Eight properties have 2^8 - 1 = 255 subsets. Each property is either absent or in one of 4
    // states, so there are 5^8 - 1 = 390624 combinations, and the longest row has 4^8 = 65536. The
    // section starts are running sums of 8, 28, 56, 70, 56, 28 and 8.
    void eightPropertiesOfFourStates()
    {
        EntityBuilder builder({4, 4, 4, 4, 4, 4, 4, 4});
        OverviewCombinations overview(builder.manager, builder.messages);
        refresh(overview, builder);
        QCOMPARE(overview.GroupCount(), 255);
        QCOMPARE(overview.TotalCombinations(), qint64(390624));
        QCOMPARE(overview.ColumnCount(), 65536 + 2);
        QCOMPARE(overview.SectionStarts(), QList<int>({8, 36, 92, 162, 218, 246, 254}));
        // The last combination of the last row holds the last state of every property.
        const TCombinedIdiotites last = overview.Group(255);
        QCOMPARE(shortName(last.Combination(65535)), QStringLiteral("p4 q4 r4 s4 t4 u4 v4 w4"));
        // The index is read as digits in base 4 with p as the lowest: 9 = 1 + 4 * 2 has digit 1
        // for p and 2 for q. State numbers are one higher than the digits, which gives p2 q3, and
        // the remaining properties stay at state 1.
        QCOMPARE(shortName(last.Combination(1 + 4 * 2)), QStringLiteral("p2 q3 r1 s1 t1 u1 v1 w1"));
    }

    // Pins the column order that the expected cells elsewhere in the tests are worked out from.
    // With 2 states of p, the index is p's digit plus 2 times q's digit.
    void firstPropertyVariesFastest()
    {
        EntityBuilder builder({2, 3});
        OverviewCombinations overview(builder.manager, builder.messages);
        refresh(overview, builder);
        QStringList order;
        const TCombinedIdiotites row = overview.Group(3);
        for (int j = 0; j < row.CombinationCount(); ++j)
            order << shortName(row.Combination(j));
        QCOMPARE(order, QStringList({"p1 q1", "p2 q1", "p1 q2", "p2 q2", "p1 q3", "p2 q3"}));

        // Index 5 = 1 + 2 * 2, so p has digit 1 and q digit 2. The coordinates report them as
        // states 2 and 3, next to property numbers that also count from 1.
        const QList<TCombinedCoordinates> coordinates = row.Combination(5).Coordinates();
        QCOMPARE(coordinates.size(), 2);
        QCOMPARE(coordinates[0], (TCombinedCoordinates{"p", 1, "51-100", 2}));
        QCOMPARE(coordinates[1].PropertyNumber, 2);
        QCOMPARE(coordinates[1].StateNumber, 3);
    }

    // The description depends on the property: p shows the name of its state, and the property
    // switched to the eventual type shows a dash. Both changes to the model are made before the
    // refresh. Combination 1 of the pair row is p2 q1, which is why state (0, 1) is the one
    // renamed.
    void descriptionsByType()
    {
        EntityBuilder builder({2, 1}, true);
        TModProperty &eventual = *builder.entity().Properties[1];
        eventual.DataType = builder.manager.DataTypes().eventual();
        builder.state(0, 1)->Name = QStringLiteral("high");
        OverviewCombinations overview(builder.manager, builder.messages);
        refresh(overview, builder);
        const auto coordinates = overview.Group(3).Combination(1).Coordinates();
        QCOMPARE(coordinates[0].Description, QStringLiteral("high"));
        QCOMPARE(coordinates[1].Description, QStringLiteral("-"));
    }

    // The states are {property, state} positions from 0, so {1, 2} is q3. An entity state covers
    // cells in the row holding exactly its properties, one for each way of picking a state per
    // property: p1 with q1 and q2 gives indices 0 and 0 + 2 * 1, thus columns 1 and 3.
    void placingCoversMatchingCombinations_data()
    {
        QTest::addColumn<StateList>("states");
        QTest::addColumn<QString>("secondName");
        QTest::addColumn<Cells>("covered");
        // p has 2 states, q has 3; row 1 {p}, row 2 {q}, row 3 {p, q}.
        QTest::newRow("p1 q1 q2") << StateList{{0, 0}, {1, 0}, {1, 1}} << "q"
                                  << Cells{{1, 3}, {3, 3}};
        QTest::newRow("p1") << StateList{{0, 0}} << "q" << Cells{{1, 1}};
        QTest::newRow("q3") << StateList{{1, 2}} << "q" << Cells{{3, 2}};
        QTest::newRow("p2 q3") << StateList{{0, 1}, {1, 2}} << "q" << Cells{{6, 3}};
        // The order of the properties in the entity state doesn't change the cell: q3 before p2
        // still lands on index 1 + 2 * 2, column 6.
        QTest::newRow("q3 p2, q's first") << StateList{{1, 2}, {0, 1}} << "q" << Cells{{6, 3}};
        QTest::newRow("both states of p")
            << StateList{{0, 0}, {0, 1}} << "q" << Cells{{1, 1}, {2, 1}};
        QTest::newRow("p1 p2 q2 q3")
            << StateList{{0, 0}, {0, 1}, {1, 1}, {1, 2}} << "q"
            << Cells{{3, 3}, {4, 3}, {5, 3}, {6, 3}};
        QTest::newRow("q2 p2, q's first") << StateList{{1, 1}, {0, 1}} << "q" << Cells{{4, 3}};
        // States of one property count as one group only when they stand next to each other. In
        // p1, q1, p2 the p states are split by q1, which makes three groups, and no row of this
        // two-property entity matches.
        QTest::newRow("ungrouped counts three properties")
            << StateList{{0, 0}, {1, 0}, {0, 1}} << "q" << Cells{};
        // Both properties named p: a state counts for every row of its name.
        QTest::newRow("q2, q named p") << StateList{{1, 1}} << "p" << Cells{{2, 1}, {2, 2}};
        // With both properties named p, the state numbers 1 and 2 fit either coordinate of the
        // pair row. That gives 2 * 2 combinations at indices 0 to 3, columns 1 to 4, although the
        // entity state names just one state of each property.
        QTest::newRow("p1 q2, q named p")
            << StateList{{0, 0}, {1, 1}} << "p" << Cells{{1, 3}, {2, 3}, {3, 3}, {4, 3}};
    }
    void placingCoversMatchingCombinations()
    {
        QFETCH(StateList, states);
        QFETCH(QString, secondName);
        EntityBuilder builder({2, 3});
        // The rename comes before the entity state is made and before the refresh, so rows and
        // placing both see the final names.
        builder.entity().Properties[1]->Name = secondName;
        TModEntityKatastasi *entityState = builder.addEntityState(states, "a.jpg", 0xABCDEF);
        // State by state, as a reader places them, and in one full placing.
        OverviewCombinations overview(builder.manager, builder.messages);
        refresh(overview, builder);
        // This overview has never been built, so its refresh has no earlier rows or coverings to
        // reuse and has to derive everything from the entity.
        OverviewCombinations full(builder.manager, builder.messages);
        full.RefreshFromEntity();
        for (const OverviewCombinations *placed : {&overview, &full}) {
            QTEST(coveredCells(*placed), "covered");
            // The cell list alone would not show what a cell got, so each covered one is also
            // checked for the colour, the picture and the way back to its entity state.
            for (const OverviewCell &cell : coveredCells(*placed)) {
                const TCombinedIdiotita combination = *placed->Combination(cell);
                QCOMPARE(combination.Color(), 0xABCDEFu);
                QCOMPARE(combination.IconFile(), QStringLiteral("a.jpg"));
                QCOMPARE(combination.EntityState(), entityState);
            }
        }
    }

    // Both entity states contain p2, so the second is placed over the first on {2, 1}. Forgetting
    // the second leaves that cell empty: the hidden first state doesn't come back by itself, only
    // through a refresh, as the next forgetting test shows.
    void lastPlacedWinsAndForgettingUncovers()
    {
        EntityBuilder builder({2, 3});
        builder.addEntityState({{0, 0}, {0, 1}}, "first.jpg");
        TModEntityKatastasi *second = builder.addEntityState({{0, 1}}, "second.jpg");
        OverviewCombinations overview(builder.manager, builder.messages);
        refresh(overview, builder);
        QCOMPARE(overview.Combination({1, 1})->IconFile(), QStringLiteral("first.jpg"));
        QCOMPARE(overview.Combination({2, 1})->IconFile(), QStringLiteral("second.jpg"));

        overview.ForgetEntityState(second);
        QCOMPARE(coveredCells(overview), Cells({{1, 1}}));
        QVERIFY(overview.Combination({2, 1})->IconFile().isEmpty());
        QCOMPARE(overview.Combination({2, 1})->EntityState(), nullptr);
    }

    // The expected cells follow from the new index weights. A state put before p1 turns b from p2
    // q3 into p3 q3 with p now having 3 states: 2 + 3 * 2 = 8, column 9. A state after q3 changes
    // no index. A third property adds a single row, which pushes the row {p, q} from 3 to 4.
    void refreshAfterAddingKeepsEveryPlacement_data()
    {
        QTest::addColumn<int>("addition");
        QTest::addColumn<Cells>("covered");
        // p has 2 states, q has 3; "a" on p1, "b" on p2 q3.
        QTest::newRow("nothing") << 0 << Cells{{1, 1}, {6, 3}};
        QTest::newRow("a state before p1") << 1 << Cells{{2, 1}, {9, 3}};
        QTest::newRow("a state after q3") << 2 << Cells{{1, 1}, {6, 3}};
        QTest::newRow("a property r") << 3 << Cells{{1, 1}, {6, 4}};
    }
    void refreshAfterAddingKeepsEveryPlacement()
    {
        QFETCH(int, addition);
        EntityBuilder builder({2, 3});
        builder.addEntityState({{0, 0}}, "a.jpg", 0xA);
        TModEntityKatastasi *b = builder.addEntityState({{0, 1}, {1, 2}}, "b.jpg", 0xB);
        OverviewCombinations overview(builder.manager, builder.messages);
        refresh(overview, builder);
        // Addition 0 falls through the switch without a match: a refresh of an unchanged entity
        // must keep the coverings too.
        switch (addition) {
        case 1: builder.entity().Properties[0]->SplitState(0); break;
        case 2: builder.entity().Properties[1]->AppendState(); break;
        case 3: builder.entity().AddProperty(); break;
        }
        // A colour changed behind the overview's back shows whether b was placed again.
        b->Color = 0xC;
        overview.RefreshFromEntity();
        QTEST(coveredCells(overview), "covered");
        QCOMPARE(combinationCounts(overview).size(), addition == 3 ? 7 : 3);
        // The last covered cell is b's, as b lies in the pair row below a's single row. Its colour
        // must still be 0xB, the value copied when b was first placed; 0xC would mean that b had
        // been placed again.
        QCOMPARE(overview.Combination(coveredCells(overview).last())->IconFile(),
                 QStringLiteral("b.jpg"));
        QCOMPARE(overview.Combination(coveredCells(overview).last())->Color(), 0xBu);
    }

    // After a forgotten state, carrying coverings over is not enough, since the overview holds
    // nothing for the cell the state had hidden something on. The refresh has to go back to the
    // entity states to find that the first one covers {2, 1} as well.
    void refreshAfterForgettingPlacesEverythingAgain()
    {
        EntityBuilder builder({2, 3});
        builder.addEntityState({{0, 0}, {0, 1}}, "first.jpg");
        TModEntityKatastasi *second = builder.addEntityState({{0, 1}}, "second.jpg");
        OverviewCombinations overview(builder.manager, builder.messages);
        refresh(overview, builder);
        // The overview forgets the state while it still exists; then its links from the property
        // states are cut, and only then is it removed from the entity.
        overview.ForgetEntityState(second);
        unlinkEntityState(second);
        builder.entity().EntityStates.pop_back();
        overview.RefreshFromEntity();
        // The state the forgotten one hid covers its cell again.
        QCOMPARE(coveredCells(overview), Cells({{1, 1}, {2, 1}}));
        QCOMPARE(overview.Combination({2, 1})->IconFile(), QStringLiteral("first.jpg"));
    }

    // The moved column says which way the refresh is expected to take. Two cases rule out moving
    // the coverings: two properties sharing a name, where a state can count for rows of either,
    // and a covering that hid another one, whose cell can't be told from the visible coverings
    // alone.
    void refreshAfterRemovingMatchesAFullPlacing_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<bool>("moved");
        QTest::newRow("a used state of p") << 0 << true;
        QTest::newRow("an unused state of q") << 1 << true;
        QTest::newRow("property q") << 2 << true;
        QTest::newRow("property p") << 3 << true;
        QTest::newRow("a used state, two properties of one name") << 4 << false;
        QTest::newRow("a used state, one covering hid another") << 5 << false;
    }
    // The coverings move after a removal only where that gives what placing every entity
    // state again gives; colours changed behind the overview's back tell which happened.
    void refreshAfterRemovingMatchesAFullPlacing()
    {
        QFETCH(int, edit);
        QFETCH(bool, moved);
        EntityBuilder builder({2, 4, 2});
        TModellerSimpleEntity &entity = builder.entity();
        // This gives the second and third property the same name q before any entity state is
        // placed.
        if (edit == 4)
            entity.Properties[2]->Name = QStringLiteral("q");
        builder.addEntityState({{0, 0}}, "a.jpg");
        builder.addEntityState({{0, 1}, {1, 2}}, "b.jpg");
        builder.addEntityState({{1, 0}, {2, 1}}, "c.jpg");
        builder.addEntityState({{0, 0}, {1, 1}, {2, 0}}, "d.jpg");
        builder.addEntityState({{1, 1}}, "e.jpg");
        // Both a and f are p1 alone, so f hides a on {1, 1}. The removal below takes the states
        // using q2, which are d and e, and leaves this pair in place.
        if (edit == 5)
            builder.addEntityState({{0, 0}}, "f.jpg");
        OverviewCombinations overview(builder.manager, builder.messages);
        refresh(overview, builder);
        // The removal functions report the entity states they take out through this callback, so
        // the overview drops their coverings as part of the removal instead of being told
        // separately.
        const EntityStateForgetter forget =
            [&overview](std::span<const TModEntityKatastasi *const> states) {
                overview.ForgetEntityStates(states);
            };
        switch (edit) {
        case 0:
            // The entity states using p1, a and d, go before p1 itself is deleted. In the other
            // order they would still refer to a state the property no longer has.
            RemoveEntityStatesUsingState(entity, builder.state(0, 0), forget);
            entity.Properties[0]->DeleteState(0);
            break;
        // No entity state uses q4, so nothing has to be removed or forgotten first. Still, the row
        // lengths shrink and the refresh must carry the coverings over to them.
        case 1: entity.Properties[1]->DeleteState(3); break;
        case 2:
        case 3: {
            const size_t property = edit == 2 ? 1 : 0;
            RemoveEntityStatesUsingProperty(entity, entity.Properties[property].get(), forget);
            entity.Properties.erase(entity.Properties.begin() + qsizetype(property));
            break;
        }
        default:
            // Edits 4 and 5 both remove q2 with the entity states d and e that use it; they differ
            // only in how the entity was prepared above.
            RemoveEntityStatesUsingState(entity, builder.state(1, 1), forget);
            entity.Properties[1]->DeleteState(1);
        }
        // A covering keeps the colour it was placed with. Raising the model's colours now makes
        // the two ways distinguishable: moved coverings show the old value, states placed again
        // show the new one.
        for (const auto &entityState : entity.EntityStates)
            entityState->Color += 1;
        overview.RefreshFromEntity();

        // The reference overview is built after the edit and after the colour change, so its cells
        // always hold the raised colours. The colours therefore differ exactly where the tested
        // overview moved its coverings.
        OverviewCombinations placed(builder.manager, builder.messages);
        refresh(placed, builder);
        QCOMPARE(combinationCounts(overview), combinationCounts(placed));
        QCOMPARE(coveredCells(overview), coveredCells(placed));
        // Without this check, an edit that left nothing covered would pass with two empty lists
        // and a loop that never runs.
        QVERIFY(!coveredCells(placed).isEmpty());
        for (const OverviewCell &cell : coveredCells(placed)) {
            QCOMPARE(overview.Combination(cell)->EntityState(), placed.Combination(cell)->EntityState());
            QCOMPARE(overview.Combination(cell)->IconFile(), placed.Combination(cell)->IconFile());
            QCOMPARE(overview.Combination(cell)->Color() != placed.Combination(cell)->Color(),
                     moved);
        }
    }

    // Here the entity state goes away without the overview being told. The cell stays marked as
    // assigned, but asking for its entity state must give null, not a pointer to the removed
    // object.
    void removedEntityStateIsNotHandedOut()
    {
        EntityBuilder builder({2});
        builder.addEntityState({{0, 0}});
        OverviewCombinations overview(builder.manager, builder.messages);
        refresh(overview, builder);
        unlinkEntityState(builder.entity().EntityStates.front().get());
        builder.entity().EntityStates.clear();
        QVERIFY(overview.Combination({1, 1})->Assigned());
        QCOMPARE(overview.Combination({1, 1})->EntityState(), nullptr);
    }

    // These pairs are (property number, state number) counted from 1, unlike the positions used
    // for placing. {1, 2} with {2, 3} is p2 q3, column 6 of row 3. One pair naming a property or
    // state that doesn't exist is enough to select nothing, even beside a valid one.
    void highlightSelectsTheNamedCombination_data()
    {
        QTest::addColumn<StatePairs>("pairs");
        QTest::addColumn<std::optional<OverviewCell>>("selected");
        QTest::newRow("p2 q3") << StatePairs{{1, 2}, {2, 3}} << std::optional(OverviewCell{6, 3});
        QTest::newRow("pairs in any order")
            << StatePairs{{2, 3}, {1, 2}} << std::optional(OverviewCell{6, 3});
        QTest::newRow("q2 alone") << StatePairs{{2, 2}} << std::optional(OverviewCell{2, 2});
        QTest::newRow("unknown property") << StatePairs{{3, 1}} << std::optional<OverviewCell>();
        QTest::newRow("unknown with a known one")
            << StatePairs{{1, 1}, {3, 1}} << std::optional<OverviewCell>();
        QTest::newRow("state out of range") << StatePairs{{1, 3}} << std::optional<OverviewCell>();
        QTest::newRow("no pairs") << StatePairs{} << std::optional<OverviewCell>();
        QTest::newRow("several states: the last match")
            << StatePairs{{1, 1}, {1, 2}} << std::optional<OverviewCell>();
    }
    void highlightSelectsTheNamedCombination()
    {
        QFETCH(StatePairs, pairs);
        QFETCH(std::optional<OverviewCell>, selected);
        EntityBuilder builder({2, 3});
        OverviewCombinations overview(builder.manager, builder.messages);
        refresh(overview, builder);
        // A known cell is selected first and the spy is attached after it, so a highlight that
        // finds nothing can be seen to leave both the selection and the signal count untouched.
        overview.SelectCell({1, 1});
        QSignalSpy highlighted(&overview, &OverviewCombinations::highlighted);

        QCOMPARE(overview.HighlightStates(pairs), selected);
        const OverviewCell current = selected.value_or(OverviewCell{1, 1});
        QCOMPARE(overview.CurrentCell(), std::optional(current));
        QCOMPARE(overview.CurrentCombination()->cell(), current);
        QCOMPARE(highlighted.size(), selected ? 1 : 0);
    }

    // Row 0 and column 0 are refused. Column 9 of row 1 is accepted although p has only 2
    // combinations, because the grid is at least 202 columns wide. From then on the current cell
    // and the current combination differ, until clearing drops both.
    void selectionKeepsTheLastCombination()
    {
        EntityBuilder builder({2, 3});
        OverviewCombinations overview(builder.manager, builder.messages);
        refresh(overview, builder);
        QVERIFY(!overview.SelectCell({0, 1}));
        QVERIFY(!overview.SelectCell({1, 0}));
        QVERIFY(!overview.CurrentCell());
        QVERIFY(overview.SelectCell({2, 1}));
        // An empty cell becomes the grid's current cell, the combination stays.
        QVERIFY(overview.SelectCell({9, 1}));
        QCOMPARE(overview.CurrentCell(), std::optional(OverviewCell{9, 1}));
        QCOMPARE(overview.CurrentCombination()->cell(), (OverviewCell{2, 1}));
        overview.ClearOverview();
        QVERIFY(!overview.CurrentCombination());
        QVERIFY(!overview.CurrentCell());
    }

    // Column 6 of row 3 is p2 q3, so the new entity state must hold the positions (0, 1) and (1,
    // 2), in property order. The link is checked from the property state as well, and the picture
    // becomes the manager's current one.
    void assigningAnIconMakesAnEntityState()
    {
        EntityBuilder builder({2, 3});
        OverviewCombinations overview(builder.manager, builder.messages);
        refresh(overview, builder);
        TModEntityKatastasi *made = overview.AssignIconToCombination(6, 3, "pic.gif");
        QVERIFY(made);
        QCOMPARE(builder.entity().EntityStates.size(), size_t(1));
        QCOMPARE(made->IconFile, QStringLiteral("pic.gif"));
        QCOMPARE(made->PropertyStates,
                 QList<TModPropertyState *>({builder.state(0, 1), builder.state(1, 2)}));
        QCOMPARE(builder.state(1, 2)->EntityStates, QList<TModEntityKatastasi *>({made}));
        QCOMPARE(builder.manager.CurrentPicture, QStringLiteral("pic.gif"));
        QCOMPARE(coveredCells(overview), Cells({{6, 3}}));
        QCOMPARE(overview.Combination({6, 3})->Color(), made->Color);

        // The row {p, q} ends at column 6. Column 7 has no combination to stand for, so the call
        // returns null and the entity keeps its single state.
        QCOMPARE(overview.AssignIconToCombination(7, 3, "none.gif"), nullptr);
        QCOMPARE(builder.entity().EntityStates.size(), size_t(1));
    }

    // The counts were chosen so that many rows have the same length: four properties of two states
    // give 80 combinations, and the mix with one-state properties gives 2 * 4 * 3 * 3 * 2 - 1 =
    // 143. A state placed in the wrong row would show another cell's picture.
    void everyCombinationKeepsItsOwnPicture_data()
    {
        QTest::addColumn<QList<int>>("stateCounts");
        QTest::newRow("two properties") << QList<int>{2, 3};
        QTest::newRow("four of two states") << QList<int>{2, 2, 2, 2};
        QTest::newRow("five, some of one state") << QList<int>{1, 3, 2, 2, 1};
    }
    void everyCombinationKeepsItsOwnPicture()
    {
        // Assigning covers the cell at once; a refresh finds every row again from the
        // entity states alone.
        QFETCH(QList<int>, stateCounts);
        EntityBuilder builder(stateCounts);
        OverviewCombinations overview(builder.manager, builder.messages);
        refresh(overview, builder);
        // The picture name is made from the row and the column, so each cell's expected content
        // can be told from its position alone.
        const auto picture = [](int row, int column) {
            return QStringLiteral("%1_%2").arg(row).arg(column);
        };
        for (int row = 1; row <= overview.GroupCount(); ++row) {
            for (int column = 1; column <= overview.Group(row).CombinationCount(); ++column)
                overview.AssignIconToCombination(column, row, picture(row, column));
        }
        QCOMPARE(qint64(builder.entity().EntityStates.size()), overview.TotalCombinations());
        // The first pass checks the coverings left by assigning, the second those that the refresh
        // at the end of the first pass found from the entity states. The counter made starts again
        // in each pass, because the entity states lie in the order the cells were visited.
        for (int pass = 0; pass < 2; ++pass) {
            size_t made = 0;
            for (int row = 1; row <= overview.GroupCount(); ++row) {
                for (int column = 1; column <= overview.Group(row).CombinationCount(); ++column) {
                    const TCombinedIdiotita combination = *overview.Combination({column, row});
                    QCOMPARE(combination.IconFile(), picture(row, column));
                    QCOMPARE(combination.EntityState(),
                             builder.entity().EntityStates[made++].get());
                }
            }
            refresh(overview, builder);
        }
    }

    // One-state properties make rows of equal length, and a repeated name makes a state count for
    // more than one row. Both are cases where the filling could part from assigning one by one.
    void fillingInReadingOrderAssignsEveryCombination_data()
    {
        QTest::addColumn<QList<int>>("stateCounts");
        QTest::addColumn<QString>("secondName");
        QTest::newRow("two properties") << QList<int>{2, 3} << QStringLiteral("q");
        QTest::newRow("five, some of one state") << QList<int>{1, 3, 2, 2, 1} << QStringLiteral("q");
        // Two properties of one name: each combination is looked up as one by one.
        QTest::newRow("duplicate names") << QList<int>{2, 3, 2} << QStringLiteral("p");
    }
    void fillingInReadingOrderAssignsEveryCombination()
    {
        // The filling makes what assigning combination after combination makes, with
        // the colours drawn in the same order from the same generator.
        QFETCH(QList<int>, stateCounts);
        QFETCH(QString, secondName);
        const auto picture = [](int row, int column) {
            return QStringLiteral("%1_%2").arg(row).arg(column);
        };
        EntityBuilder oneByOne(stateCounts);
        oneByOne.entity().Properties[1]->Name = secondName;
        OverviewCombinations assigned(oneByOne.manager, oneByOne.messages);
        refresh(assigned, oneByOne);
        for (int row = 1; row <= assigned.GroupCount(); ++row) {
            for (int column = 1; column <= assigned.Group(row).CombinationCount(); ++column)
                assigned.AssignIconToCombination(column, row, picture(row, column));
        }

        EntityBuilder builder(stateCounts);
        builder.entity().Properties[1]->Name = secondName;
        OverviewCombinations overview(builder.manager, builder.messages);
        refresh(overview, builder);
        // A copy of the global generator yields the same sequence as the original from this point.
        // It must be taken after the one-by-one assigning, whose entity states get random colours
        // too, and before the filling, or the colours replayed below would not line up.
        QRandomGenerator replay = *QRandomGenerator::global();
        QSignalSpy changed(&overview, &OverviewCombinations::contentChanged);
        // The callback is told the row but not the column, so the column is counted per row: the
        // first call for a row gives 1. Rows count from 1 and the vector from 0, hence row - 1.
        std::vector<int> columns(size_t(overview.GroupCount()), 0);
        overview.AssignIconsInReadingOrder([&](int row) {
            return picture(row, ++columns[size_t(row - 1)]);
        });
        QVERIFY(!changed.isEmpty());
        QCOMPARE(madeStates(builder, overview), madeStates(oneByOne, assigned));
        // One draw per entity state, in the order they were made. A filling that drew an extra
        // colour, or drew them in another order, would differ from the first affected state on.
        for (const auto &entityState : builder.entity().EntityStates)
            QCOMPARE(entityState->Color, DrawEntityStateColor(replay));
        QCOMPARE(builder.manager.CurrentPicture, oneByOne.manager.CurrentPicture);
    }

    // Writes out the expected structure for a small entity. The 11 combinations come first as
    // entity states 0 to 10: two for p, three for q, six for the pair. The five property states
    // follow with the entity states using them, so p.0 lists 0 and then 5, 7 and 9.
    void fillingStatesFollowTheirPlace()
    {
        EntityBuilder builder({2, 3});
        OverviewCombinations overview(builder.manager, builder.messages);
        refresh(overview, builder);
        overview.AssignIconsInReadingOrder([](int row) { return QString::number(row); });
        const QStringList made = madeStates(builder, overview);
        QCOMPARE(made.mid(0, 11),
                 QStringList({"1: p.0", "1: p.1", "2: q.0", "2: q.1", "2: q.2", "3: p.0 q.0",
                              "3: p.1 q.0", "3: p.0 q.1", "3: p.1 q.1", "3: p.0 q.2",
                              "3: p.1 q.2"}));
        QCOMPARE(made.mid(11, 5), QStringList({"p.0: 0 5 7 9", "p.1: 1 6 8 10", "q.0: 2 5 6",
                                               "q.1: 3 7 8", "q.2: 4 9 10"}));
        // The last picture handed out belongs to row 3, and so it is the manager's current picture
        // after the filling.
        QCOMPARE(builder.manager.CurrentPicture, QStringLiteral("3"));
        QCOMPARE(overview.Combination({6, 3})->Color(), builder.entity().EntityStates[10]->Color);

        // The filled states are found again when one is forgotten or placed anew.
        overview.ForgetEntityState(builder.entity().EntityStates[6].get());
        // Entity state 6 is the second of the pair row, which begins at number 5, so its cell is
        // {2, 3}.
        QCOMPARE(overview.Combination({2, 3})->EntityState(), nullptr);
        TModEntityKatastasi *first = builder.entity().EntityStates[0].get();
        first->IconFile = QStringLiteral("again.jpg");
        overview.PlaceEntityState(first);
        QCOMPARE(overview.Combination({1, 1})->IconFile(), QStringLiteral("again.jpg"));
        // Placing the first state again replaces its own covering and adds none: 11 cells minus
        // the forgotten one.
        QCOMPARE(coveredCells(overview).size(), 10);
    }

    // The uncovered cells are listed in reading order, not in the order of forgetting. For {10, 8,
    // 6, 2} the cells are {6, 3}, {4, 3}, {2, 3} and {1, 2}, written the other way round. The case
    // with 4 twice has five indices but uncovers four cells.
    void forgettingFilledStatesInAnyOrder_data()
    {
        QTest::addColumn<QList<int>>("forgotten");
        QTest::addColumn<bool>("atOnce");
        QTest::addColumn<Cells>("uncovered");
        // The filling's entity states 0 .. 10 cover the cells in reading order:
        // (1, 1) (2, 1), (1, 2) .. (3, 2), (1, 3) .. (6, 3).
        const struct
        {
            const char *name;
            QList<int> forgotten;
            Cells uncovered;
        } rows[] = {
            {"last to first, as a deletion", {10, 8, 6, 2}, {{1, 2}, {2, 3}, {4, 3}, {6, 3}}},
            {"first to last", {0, 5, 9}, {{1, 1}, {1, 3}, {5, 3}}},
            {"mixed, twice the same", {4, 1, 7, 4, 3}, {{2, 1}, {2, 2}, {3, 2}, {3, 3}}},
            {"every one",
             {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
             {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},
        };
        // Each case runs twice, since forgetting in one batch must end in the same state as
        // forgetting one after another.
        for (const auto &row : rows) {
            QTest::addRow("%s, one by one", row.name) << row.forgotten << false << row.uncovered;
            QTest::addRow("%s, at once", row.name) << row.forgotten << true << row.uncovered;
        }
    }
    void forgettingFilledStatesInAnyOrder()
    {
        QFETCH(QList<int>, forgotten);
        QFETCH(bool, atOnce);
        QFETCH(Cells, uncovered);
        EntityBuilder builder({2, 3});
        OverviewCombinations overview(builder.manager, builder.messages);
        refresh(overview, builder);
        overview.AssignIconsInReadingOrder([](int) { return QStringLiteral("a.jpg"); });
        // A look-up before forgetting indexes the slots, which the batch must leave clean.
        overview.PlaceEntityState(builder.entity().EntityStates[0].get());
        std::vector<const TModEntityKatastasi *> states;
        for (int index : forgotten)
            states.push_back(builder.entity().EntityStates[size_t(index)].get());
        if (atOnce) {
            overview.ForgetEntityStates(states);
        } else {
            for (const TModEntityKatastasi *state : states)
                overview.ForgetEntityState(state);
        }
        // The count is compared apart from the cells below. Forgetting the same state twice must
        // lower it once: the mixed case leaves 11 - 4 = 7.
        QCOMPARE(overview.CoveredCombinations(), qint64(11 - uncovered.size()));
        Cells empty;
        for (const TCombinedIdiotites &group : overview.Groups()) {
            for (int j = 0; j < group.CombinationCount(); ++j) {
                if (!group.Combination(j).Assigned())
                    empty << group.Combination(j).cell();
            }
        }
        QCOMPARE(empty, uncovered);
        // A state placed anew afterwards gets its own slot.
        TModEntityKatastasi *again = builder.addEntityState({{0, 0}}, "again.jpg");
        overview.PlaceEntityState(again);
        QCOMPARE(overview.Combination({1, 1})->EntityState(), again);
    }

    // The callback throws on its fourth call, after {1, 1}, {2, 1} and {1, 2} have got their
    // pictures. The exception has to reach the caller, and the entity and the overview must then
    // agree on just these three, with no half-made fourth state.
    void failedFillingKeepsTheCombinationsBefore()
    {
        EntityBuilder builder({2, 3});
        OverviewCombinations overview(builder.manager, builder.messages);
        refresh(overview, builder);
        int calls = 0;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, overview.AssignIconsInReadingOrder([&](int) {
            if (++calls == 4)
                throw std::runtime_error("damaged");
            return QStringLiteral("a.jpg");
        }));
        QCOMPARE(builder.entity().EntityStates.size(), size_t(3));
        QCOMPARE(coveredCells(overview), Cells({{1, 1}, {2, 1}, {1, 2}}));
    }

    void duplicateNamesCoverEveryRowOfThatName()
    {
        EntityBuilder builder({2, 3});
        builder.entity().Properties[1]->Name = QStringLiteral("p");
        OverviewCombinations overview(builder.manager, builder.messages);
        refresh(overview, builder);
        // The second property's first state is taken as the first property's, and
        // both rows of one property named "p" match it.
        overview.AssignIconToCombination(1, 2, "pic.gif");
        QCOMPARE(builder.entity().EntityStates.front()->PropertyStates,
                 QList<TModPropertyState *>({builder.state(0, 0)}));
        QCOMPARE(coveredCells(overview), Cells({{1, 1}, {1, 2}}));
    }

    // A target range starts at the cell under the pointer and is cut at the end of the row: three
    // icons from column 5 of 6 mark columns 5 and 6 and don't go on in another row. A start
    // outside the combinations marks nothing.
    void dropTargetsStayInsideTheRow_data()
    {
        QTest::addColumn<OverviewCell>("over");
        QTest::addColumn<int>("count");
        QTest::addColumn<Cells>("targets");
        QTest::newRow("three icons on column 5 of 6") << OverviewCell{5, 3} << 3
                                                      << Cells{{5, 3}, {6, 3}};
        QTest::newRow("two icons on column 1") << OverviewCell{1, 2} << 2 << Cells{{1, 2}, {2, 2}};
        QTest::newRow("past the row") << OverviewCell{7, 3} << 1 << Cells{};
        QTest::newRow("below the rows") << OverviewCell{1, 4} << 1 << Cells{};
    }
    void dropTargetsStayInsideTheRow()
    {
        QFETCH(OverviewCell, over);
        QFETCH(int, count);
        EntityBuilder builder({2, 3});
        OverviewCombinations overview(builder.manager, builder.messages);
        refresh(overview, builder);
        // Marks {1, 1} and {2, 1} first, so that the second call has something to replace. No case
        // has its targets in row 1, so a leftover mark would be seen, also where the new range is
        // empty.
        overview.MarkDropTargets({1, 1}, 2);
        overview.MarkDropTargets(over, count);
        QTEST(overview.DropCells(), "targets");
        const bool stillTarget = overview.Combination({1, 1})->DropTarget();
        QCOMPARE(stillTarget, overview.DropCells().contains(OverviewCell{1, 1}));
        for (const OverviewCell &cell : overview.DropCells())
            QVERIFY(overview.Combination(cell)->DropTarget());
        overview.ClearDropTargets();
        QVERIFY(overview.DropCells().isEmpty());
    }

    // Each property gives "name, description (state number)" followed by a line feed and a
    // carriage return, in that order. Cells without a combination, in column 0 or past the end of
    // the row, give an empty text.
    void hintHasOneLinePerProperty()
    {
        EntityBuilder builder({2, 3});
        OverviewCombinations overview(builder.manager, builder.messages);
        refresh(overview, builder);
        QCOMPARE(overview.HintText({6, 3}),
                 QStringLiteral("p, 51-100 (2)\n\rq, %1 (3)\n\r")
                     .arg(overview.Combination({6, 3})->Coordinates()[1].Description));
        QCOMPARE(overview.HintText({2, 1}), QStringLiteral("p, 51-100 (2)\n\r"));
        QVERIFY(overview.HintText({0, 1}).isEmpty());
        QVERIFY(overview.HintText({7, 3}).isEmpty());
    }

    // The state is renamed after the refresh and the hint must show the new name, so the text has
    // to come from the model when it is asked for and can't be kept from the time of building.
    void logicalHintReadsCurrentNames()
    {
        EntityBuilder builder({2}, true);
        OverviewCombinations overview(builder.manager, builder.messages);
        refresh(overview, builder);
        builder.state(0, 1)->Name = QStringLiteral("renamed");
        QCOMPARE(overview.HintText({2, 1}), QStringLiteral("p, renamed (2)\n\r"));
    }

    // Property numbers are looked up by name, so the first property named p answers for both
    // coordinates of the pair row, and each reports number 1.
    void duplicateNamesReferToTheFirstProperty()
    {
        EntityBuilder builder({2, 3});
        builder.entity().Properties[1]->Name = QStringLiteral("p");
        OverviewCombinations overview(builder.manager, builder.messages);
        refresh(overview, builder);
        const auto coordinates = overview.Group(3).Combination(5).Coordinates();
        QCOMPARE(coordinates[0].PropertyNumber, 1);
        QCOMPARE(coordinates[1].PropertyNumber, 1);
    }

    // Clearing must take the section starts and state counts along with the rows, or the next
    // build would begin with the old ones. The column count falls back to its minimum of 202.
    void clearingForgetsSeparators()
    {
        EntityBuilder builder({2, 3});
        OverviewCombinations overview(builder.manager, builder.messages);
        refresh(overview, builder);
        overview.ClearOverview();
        QCOMPARE(overview.GroupCount(), 0);
        QVERIFY(overview.SectionStarts().isEmpty());
        QVERIFY(overview.StateCounts().isEmpty());
        QCOMPARE(overview.ColumnCount(), 202);
    }

    // Nine properties make only 2^9 - 1 = 511 rows, so it is the number of combinations that is
    // too large: 11^9 - 1 = 2357947690 is beyond a 32-bit int. A refusal leaves no rows at all and
    // gives exactly one message.
    void tooManyCombinationsAreRefusedWithAMessage()
    {
        EntityBuilder builder({1, 1, 1, 1, 1, 1, 1, 1, 1});
        OverviewCombinations overview(builder.manager, builder.messages);
        overview.ClearOverview();
        // The counts needn't agree with the entity's own states: the rows are sized from what is
        // added here, while the builder's properties have one state each.
        for (int i = 0; i < 9; ++i)
            overview.AddPropertyStateCount(10); // 11^9 - 1 combinations
        overview.BuildCombinations();
        QCOMPARE(overview.GroupCount(), 0);
        QCOMPARE(builder.messages.texts.size(), 1);
    }

    // The member lists grow as N * 2^(N - 1): 24 one-state properties need 805 MB for
    // them and 403 MB for the rows, which the process may not take; 25 would be
    // ended by the system before any message.
    void tooManyRowsAreRefusedBeforeAllocating_data()
    {
        QTest::addColumn<int>("properties");
        QTest::addColumn<int>("states");
        QTest::addColumn<int>("rows"); // 0 when refused
        QTest::newRow("25 one-state properties") << 25 << 1 << 0;
        QTest::newRow("24 one-state properties") << 24 << 1 << 0;
        QTest::newRow("30 one-state properties") << 30 << 1 << 0;
        QTest::newRow("62 one-state properties") << 62 << 1 << 0;
        QTest::newRow("16 one-state properties") << 16 << 1 << 65535;
        QTest::newRow("8 properties of 4 states") << 8 << 4 << 255;
    }
    void tooManyRowsAreRefusedBeforeAllocating()
    {
        QFETCH(int, properties);
        QFETCH(int, states);
        QFETCH(int, rows);
        EntityBuilder builder(QList<int>(properties, 1));
        OverviewCombinations overview(builder.manager, builder.messages);
        overview.ClearOverview();
        for (int i = 0; i < properties; ++i)
            overview.AddPropertyStateCount(states);
        overview.BuildCombinations();
        QCOMPARE(overview.GroupCount(), rows);
        if (rows == 0) {
            // One message per refusal, and its opening words tell that it is the overview's own.
            QCOMPARE(builder.messages.texts.size(), 1);
            QVERIFY2(builder.messages.texts.front().startsWith(QStringLiteral("The overview")),
                     qPrintable(builder.messages.texts.front()));
        } else {
            QCOMPARE(builder.messages.texts, QStringList());
        }
    }

    // The count follows every change of the coverings: a cell covered twice counts
    // once, a forgotten state's cells no longer count, a refresh counts afresh.
    void coveredCountFollowsTheCoverings()
    {
        EntityBuilder builder({2, 3}); // rows {p} 2, {q} 3, {p, q} 6: 11 combinations
        builder.addEntityState({{0, 0}, {0, 1}}, "a.jpg"); // (1, 1) and (2, 1)
        builder.addEntityState({{0, 1}, {1, 2}}, "b.jpg"); // (6, 3)
        OverviewCombinations overview(builder.manager, builder.messages);
        refresh(overview, builder);
        QCOMPARE(overview.TotalCombinations(), 11);
        QCOMPARE(overview.CoveredCombinations(), 3);

        // Cell {1, 2} is q1, which neither a nor b covers, so the count rises from 3 to 4.
        overview.AssignIconToCombination(1, 2, QStringLiteral("q1.jpg"));
        QCOMPARE(overview.CoveredCombinations(), 4);
        overview.AssignIconToCombination(1, 1, QStringLiteral("p1.jpg")); // covered already
        QCOMPARE(overview.CoveredCombinations(), 4);
        TModEntityKatastasi *c = builder.addEntityState({{0, 1}}, "c.jpg");
        overview.PlaceEntityState(c); // over a's (2, 1)
        QCOMPARE(overview.CoveredCombinations(), 4);
        overview.ForgetEntityState(c);
        QCOMPARE(overview.CoveredCombinations(), 3); // a shows on (2, 1) after a refresh only
        QCOMPARE(coveredCells(overview).size(), 3);

        unlinkEntityState(c);
        builder.entity().EntityStates.pop_back();
        // The refresh follows a forgotten state, so a is found again on {2, 1} and the count
        // returns from 3 to 4. The total is (2 + 1) * (4 + 1) - 1 = 14.
        builder.entity().Properties[1]->AppendState(); // {q} 4, {p, q} 8: 14
        overview.RefreshFromEntity();
        QCOMPARE(overview.TotalCombinations(), 14);
        QCOMPARE(overview.CoveredCombinations(), 4);
        // With a third state of p the total becomes 4 * 5 - 1 = 19. The new combinations are
        // uncovered, so the covered count stays at 4.
        builder.entity().Properties[0]->AppendState(); // moved, not placed again: 19
        overview.RefreshFromEntity();
        QCOMPARE(overview.TotalCombinations(), 19);
        QCOMPARE(overview.CoveredCombinations(), 4);
        QCOMPARE(coveredCells(overview).size(), 4);

        overview.ClearOverview();
        QCOMPARE(overview.TotalCombinations(), 0);
        QCOMPARE(overview.CoveredCombinations(), 0);
    }

    // Once every cell is covered, the search for an uncovered one must end with no result instead
    // of going round for ever.
    void fillingCoversEveryCombination()
    {
        EntityBuilder builder({2, 3, 2});
        OverviewCombinations overview(builder.manager, builder.messages);
        refresh(overview, builder);
        overview.AssignIconsInReadingOrder([](int) { return QStringLiteral("all.jpg"); });
        QCOMPARE(overview.TotalCombinations(), 35); // 3 * 4 * 3 - 1
        QCOMPARE(overview.CoveredCombinations(), 35);
        QCOMPARE(overview.NextUncovered(std::nullopt), std::nullopt);
    }

    // The search begins behind the given cell, goes on in reading order and wraps to the first
    // row. A cell past the end of its row counts as lying behind that row's last combination, so
    // {3, 1} leads over the covered row 2 to {1, 3}. With no cell, or an unknown row, it begins at
    // the top.
    void nextUncoveredWrapsRound_data()
    {
        QTest::addColumn<std::optional<OverviewCell>>("after");
        QTest::addColumn<std::optional<OverviewCell>>("next");
        // p has 2 states, q has 3; covered: (1, 1), the whole row {q}, (2, 3). Left in
        // reading order: (2, 1), (1, 3), (3, 3), (4, 3), (5, 3), (6, 3).
        using Cell = std::optional<OverviewCell>;
        QTest::newRow("no current cell") << Cell{} << Cell{{2, 1}};
        QTest::newRow("after a covered one") << Cell{{1, 1}} << Cell{{2, 1}};
        QTest::newRow("after an uncovered one") << Cell{{2, 1}} << Cell{{1, 3}};
        QTest::newRow("over a covered row") << Cell{{3, 2}} << Cell{{1, 3}};
        QTest::newRow("within the last row") << Cell{{2, 3}} << Cell{{3, 3}};
        QTest::newRow("wraps from the last") << Cell{{6, 3}} << Cell{{2, 1}};
        QTest::newRow("an empty cell of a row") << Cell{{3, 1}} << Cell{{1, 3}};
        QTest::newRow("an empty cell of the last row") << Cell{{7, 3}} << Cell{{2, 1}};
        QTest::newRow("a row that is not there") << Cell{{1, 9}} << Cell{{2, 1}};
    }
    void nextUncoveredWrapsRound()
    {
        QFETCH(std::optional<OverviewCell>, after);
        EntityBuilder builder({2, 3});
        builder.addEntityState({{0, 0}});
        builder.addEntityState({{1, 0}, {1, 1}, {1, 2}});
        builder.addEntityState({{0, 1}, {1, 0}});
        OverviewCombinations overview(builder.manager, builder.messages);
        refresh(overview, builder);
        // The three entity states cover 1 + 3 + 1 cells: p1, the whole row of q, and p2 q1 at {2,
        // 3}. That leaves 6 of 11 for the search.
        QCOMPARE(overview.CoveredCombinations(), 5);
        QTEST(overview.NextUncovered(after), "next");
    }

    // Only {4, 3} is left uncovered. Starting from that very cell, the search has to go all the
    // way round and include its own start, or it would wrongly report that nothing is left. After
    // clearing there are no rows to search.
    void lastUncoveredFindsItself()
    {
        EntityBuilder builder({2, 3});
        OverviewCombinations overview(builder.manager, builder.messages);
        refresh(overview, builder);
        overview.AssignIconsInReadingOrder([](int) { return QStringLiteral("all.jpg"); });
        overview.ForgetEntityState(overview.Combination({4, 3})->EntityState());
        QCOMPARE(overview.NextUncovered(OverviewCell{4, 3}), OverviewCell({4, 3}));
        QCOMPARE(overview.NextUncovered(OverviewCell{5, 3}), OverviewCell({4, 3}));
        overview.ClearOverview();
        QCOMPARE(overview.NextUncovered(std::nullopt), std::nullopt);
    }

    // A state count has been added, yet without an open entity the build makes no rows, and asking
    // for a cell then gives no combination.
    void noEntityBuildsNothing()
    {
        EntityBuilder builder({2});
        builder.manager.CloseEntity();
        OverviewCombinations overview(builder.manager, builder.messages);
        overview.AddPropertyStateCount(2);
        overview.BuildCombinations();
        QCOMPARE(overview.GroupCount(), 0);
        QVERIFY(!overview.Combination({1, 1}));
    }

    // The number is rounded to ten significant digits and trailing zeros are dropped: 12345678901
    // needs eleven, so it turns to the exponent form, where 1.2345678901 rounds to 1.234567890 and
    // prints as 1,23456789E10. Zeros before the first digit don't count. Small values stay in
    // fixed form down to 0.00001 and use an exponent below that.
    void generalNumberText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("integer") << 100.0 << "100";
        QTest::newRow("fraction") << 50.1 << "50,1";
        QTest::newRow("negative") << -3.25 << "-3,25";
        QTest::newRow("ten digits") << 9999999999.0 << "9999999999";
        QTest::newRow("eleven digits") << 12345678901.0 << "1,23456789E10";
        QTest::newRow("rounded to ten digits") << 0.12345678912 << "0,1234567891";
        QTest::newRow("smallest fixed") << 0.00001 << "0,00001";
        QTest::newRow("below fixed") << 0.0000015 << "1,5E-6";
        QTest::newRow("zero") << 0.0 << "0";
    }
    void generalNumberText()
    {
        QFETCH(double, value);
        // The decimal separator is passed in, so the expected texts don't depend on the locale of
        // the machine running the test.
        QTEST(GeneralNumberText(value, 10, QStringLiteral(",")), "text");
    }
};

// The guiless main starts a core application without a display. The .moc file is included below
// because the Q_OBJECT class is declared in a source file, not a header.
QTEST_GUILESS_MAIN(TestOverviewCombinations)
#include "TestOverviewCombinations.moc"
