/*
 * Checks the edits made to single states of a property: splitting one, deleting one and moving its
 * range. Splitting and deleting either change the entity at once or give a text and change
 * nothing. A new range takes three steps in order: BoundsForStateEdit reads the limits from the
 * neighbouring states, CheckStateRange turns the typed texts into numbers and tests them against
 * those limits, and ApplyStateRange stores them and moves the neighbours along. The tests call
 * each step on its own.
 */
#include "model/PropertyStateEditing.h"
#include "tests/model/PropertyFixture.h"

#include <QTest>

using Range = PropertyFixture::Range;
using Ranges = QList<Range>;
using Keys = QList<int>;

namespace {

// Builds the recorder's form of message numbers, 121 becoming t121. No numbers give an empty list,
// which is what an accepted input leaves in the recorder.
QStringList textsOf(const Keys &keys)
{
    QStringList texts;
    for (int key : keys)
        texts << QStringLiteral("t%1").arg(key);
    return texts;
}

} // namespace

class TestPropertyStateEditing : public QObject
{
    Q_OBJECT

private slots:
    // The selected state is cut in the middle. An INTEGER cut goes down to a whole number and the
    // upper part starts 1 higher: 51..100 has its middle at 75.5 and gives 51..75 76..100. A REAL
    // upper part starts 0.1 higher.
    void addSplitsTheSelectedState_data()
    {
        QTest::addColumn<bool>("integer");
        QTest::addColumn<Ranges>("before");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("after");

        QTest::newRow("integer second of two")
            << true << Ranges{{0, 50}, {51, 100}} << 1 << "0..50 51..75 76..100";
        QTest::newRow("integer 0-1") << true << Ranges{{0, 1}} << 0 << "0..0 1..1";
        QTest::newRow("real 0-100") << false << Ranges{{0, 100}} << 0 << "0..50 50.1..100";
    }
    void addSplitsTheSelectedState()
    {
        QFETCH(bool, integer);
        QFETCH(Ranges, before);
        QFETCH(int, selected);
        QFETCH(QString, after);
        PropertyFixture f;
        f.property().DataType = integer ? f.types().integer() : f.types().real();
        PropertyFixture::setStates(f.property(), before);
        QVERIFY(AddPropertyState(f.entity(), 0, selected));
        QCOMPARE(PropertyFixture::ranges(f.property()), after);
        QVERIFY(f.messages.texts.isEmpty());
    }

    // A logical entity is no obstacle by itself: its property has the discrete type here, whereas
    // the eventual type is refused with t128.
    void addOnADiscreteStateOfALogicalEntitySplits()
    {
        PropertyFixture f(true);
        QVERIFY(AddPropertyState(f.entity(), 0, 0));
        QCOMPARE(f.property().States.size(), size_t(2));
    }

    // The state after the deleted one takes over its start: without 26..50 the last state becomes
    // 26..100. Nothing follows the last state, so when that one is deleted the state before takes
    // over its end, which gives the same string.
    void deleteGivesTheRangeToANeighbour_data()
    {
        QTest::addColumn<int>("deleted");
        QTest::addColumn<QString>("after");

        QTest::newRow("first") << 0 << "0..50 51..100";
        QTest::newRow("middle") << 1 << "0..25 26..100";
        QTest::newRow("last") << 2 << "0..25 26..100";
    }
    void deleteGivesTheRangeToANeighbour()
    {
        QFETCH(int, deleted);
        QFETCH(QString, after);
        PropertyFixture f;
        PropertyFixture::setStates(f.property(), {{0, 25}, {26, 50}, {51, 100}});
        QVERIFY(DeletePropertyState(f.entity(), 0, deleted, {}));
        QCOMPARE(PropertyFixture::ranges(f.property()), after);
    }

    // Deleting the second state of p removes p2 and p2q1, which use it, and leaves p1 and q1. The
    // state of q must stop listing p2q1 as well, or it would point to a removed entity state.
    void deleteRemovesExactlyTheEntityStatesThatUseTheState()
    {
        PropertyFixture f;
        PropertyFixture::setStates(f.property(), {{0, 50}, {51, 100}});
        TModProperty &q = f.addProperty(QStringLiteral("q"));
        f.addEntityState({{0, 0}}, "p1");
        f.addEntityState({{0, 1}}, "p2");
        f.addEntityState({{0, 1}, {1, 0}}, "p2q1");
        TModEntityKatastasi *q1 = f.addEntityState({{1, 0}}, "q1");
        QStringList forgotten;
        QVERIFY(DeletePropertyState(f.entity(), 0, 1, PropertyFixture::notingIcons(forgotten)));
        QCOMPARE(f.entityStateIcons(), QStringList({"p1", "q1"}));
        QCOMPARE(forgotten, QStringList({"p2q1", "p2"})); // from the last to the first
        QCOMPARE(q.States[0]->EntityStates, QList<TModEntityKatastasi *>{q1});
        QCOMPARE(PropertyFixture::ranges(f.property()), QStringLiteral("0..100"));
    }

    // Each row leaves one reason to refuse: the eventual property to delete from has two states,
    // so t129 is not about an only state, and the eventual one to split is wide enough. 51..51
    // holds one whole number, which cannot give two states.
    void refusalsChangeNothing_data()
    {
        QTest::addColumn<bool>("deleting");
        QTest::addColumn<bool>("logical");
        QTest::addColumn<int>("type");
        QTest::addColumn<Ranges>("states");
        QTest::addColumn<QString>("text");

        const int eventual = TModDataTypes::Eventual;
        const int integer = TModDataTypes::Integer;
        QTest::newRow("add to eventual") << false << true << eventual << Ranges{{0, 100}} << "t128";
        QTest::newRow("split one integer value")
            << false << false << integer << Ranges{{0, 50}, {51, 51}} << "t144";
        QTest::newRow("delete from eventual")
            << true << true << eventual << Ranges{{0, 50}, {51, 100}} << "t129";
        QTest::newRow("delete the only state") << true << false << integer << Ranges{{0, 100}}
                                               << "t142";
    }
    void refusalsChangeNothing()
    {
        QFETCH(bool, deleting);
        QFETCH(bool, logical);
        QFETCH(int, type);
        QFETCH(Ranges, states);
        QFETCH(QString, text);
        PropertyFixture f(logical);
        f.property().DataType = f.types().at(type);
        PropertyFixture::setStates(f.property(), states);
        // The last state is selected, and the entity state is built on it, so a deletion carried
        // out before the refusal would show in the counts below.
        const int selected = int(states.size()) - 1;
        f.addEntityState({{0, selected}});
        const QString before = PropertyFixture::ranges(f.property());
        QVERIFY(!(deleting ? DeletePropertyState(f.entity(), 0, selected, {})
                           : AddPropertyState(f.entity(), 0, selected)));
        QCOMPARE(f.messages.texts, QStringList{text});
        QCOMPARE(PropertyFixture::ranges(f.property()), before);
        QCOMPARE(f.entity().EntityStates.size(), size_t(1));
        QCOMPARE(f.property().States[size_t(selected)]->EntityStates.size(), 1);
    }

    // Both conditions are needed. The second case changes just the type, and the third just the
    // kind of entity.
    void discreteStatesOfLogicalEntitiesAreEditedByName()
    {
        PropertyFixture logical(true);
        QVERIFY(EditsStateByName(logical.entity(), 0));
        logical.property().DataType = logical.types().eventual();
        QVERIFY(!EditsStateByName(logical.entity(), 0));
        PropertyFixture simple;
        simple.property().DataType = simple.types().discrete();
        QVERIFY(!EditsStateByName(simple.entity(), 0));
    }

    // A border can move only as far as the neighbours reach: lower is the start of the state
    // before, upper the end of the state after. At an end of the list the state's own value stands
    // in and that side is not editable, so the first of three gets 0 to 66.6 with a fixed start.
    void boundsComeFromTheNeighbours_data()
    {
        QTest::addColumn<Ranges>("states");
        QTest::addColumn<int>("edited");
        QTest::addColumn<float>("lower");
        QTest::addColumn<float>("upper");
        QTest::addColumn<bool>("startEditable");
        QTest::addColumn<bool>("endEditable");

        const Ranges three{{0, 33.3}, {33.4, 66.6}, {66.7, 100}};
        QTest::newRow("first") << three << 0 << 0.0F << 66.6F << false << true;
        QTest::newRow("middle") << three << 1 << 0.0F << 100.0F << true << true;
        QTest::newRow("last") << three << 2 << 33.4F << 100.0F << true << false;
        QTest::newRow("only") << Ranges{{5, 9}} << 0 << 5.0F << 9.0F << false << false;
    }
    void boundsComeFromTheNeighbours()
    {
        QFETCH(Ranges, states);
        QFETCH(int, edited);
        QFETCH(float, lower);
        QFETCH(float, upper);
        QFETCH(bool, startEditable);
        QFETCH(bool, endEditable);
        PropertyFixture f;
        PropertyFixture::setStates(f.property(), states);
        const StateRangeBounds bounds = BoundsForStateEdit(f.property(), edited);
        // Single precision, exactly: 33.4 as a float is not 33.4 as a double.
        QVERIFY(bounds.lower == lower);
        // Compared with == because QCOMPARE accepts floats that differ slightly.
        QVERIFY(bounds.upper == upper);
        QCOMPARE(bounds.startEditable, startEditable);
        QCOMPARE(bounds.endEditable, endEditable);
    }

    // The bounds themselves are excluded: a start of 10 gives 121, an end of 50 gives 123. A side
    // is tested against the bounds only if it is editable, but an end below the start gives 125 in
    // either case; equal values pass. Failures add up, so 60 and 40 give 122 and 125. Unreadable
    // text gives 126 alone, even on a side that is not editable.
    void rangeChecks_data()
    {
        QTest::addColumn<bool>("startEditable");
        QTest::addColumn<bool>("endEditable");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<Keys>("refusals");

        // Bounds 10 and 50 throughout.
        QTest::newRow("inside") << true << true << "20" << "30" << Keys{};
        QTest::newRow("start on the lower bound") << true << true << "10" << "30" << Keys{121};
        QTest::newRow("start below") << true << true << "5" << "30" << Keys{121};
        QTest::newRow("start on the upper bound") << true << true << "50" << "60" << Keys{122, 123};
        QTest::newRow("end on the upper bound") << true << true << "20" << "50" << Keys{123};
        QTest::newRow("end on the lower bound") << true << true << "20" << "10" << Keys{124, 125};
        QTest::newRow("end before start") << true << true << "30" << "20" << Keys{125};
        QTest::newRow("start and end outside") << true << true << "5" << "70" << Keys{121, 123};
        QTest::newRow("start too high, end below it") << true << true << "60" << "40"
                                                      << Keys{122, 125};
        QTest::newRow("first state: start free") << false << true << "5" << "30" << Keys{};
        QTest::newRow("last state: end free") << true << false << "20" << "70" << Keys{};
        QTest::newRow("only state, in order") << false << false << "0" << "0" << Keys{};
        QTest::newRow("only state, reversed") << false << false << "60" << "5" << Keys{125};
        QTest::newRow("start unreadable") << true << true << "abc" << "30" << Keys{126};
        QTest::newRow("end empty") << false << false << "20" << "" << Keys{126};
        QTest::newRow("comma in a period locale") << true << true << "20,5" << "30" << Keys{126};
    }
    void rangeChecks()
    {
        QFETCH(bool, startEditable);
        QFETCH(bool, endEditable);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(Keys, refusals);
        PropertyFixture f;
        const StateRangeBounds bounds{10.0F, 50.0F, startEditable, endEditable};
        const std::optional<StateRange> accepted =
            CheckStateRange(bounds, start, end, QStringLiteral("."), f.manager.context());
        QCOMPARE(f.messages.texts, textsOf(refusals));
        QCOMPARE(accepted.has_value(), refusals.isEmpty());
    }

    // With a comma as separator 20,5 is read as 20.5, and a typed 20.5 is refused. The single t126
    // comes from the second call.
    void rangeChecksReadTheUsersSeparator()
    {
        PropertyFixture f;
        const StateRangeBounds bounds{10.0F, 50.0F, true, true};
        const std::optional<StateRange> accepted = CheckStateRange(
            bounds, QStringLiteral("20,5"), QStringLiteral("30"), QStringLiteral(","),
            f.manager.context());
        QVERIFY(accepted);
        QCOMPARE(accepted->start, 20.5);
        QVERIFY(!CheckStateRange(bounds, QStringLiteral("20.5"), QStringLiteral("30"),
                                 QStringLiteral(","), f.manager.context()));
        QCOMPARE(f.messages.texts, QStringList{"t126"});
    }

    // INTEGER borders are rounded to the nearest whole number, halves to the even one: 7.5 becomes
    // 8, 6.5 becomes 6. The neighbour's border follows from the rounded value, 1 away for INTEGER
    // and 0.1 for REAL, so a start of 8 ends the state before at 7 and a start of 60.25 ends it at
    // 60.15.
    void applyMovesTheNeighbours_data()
    {
        QTest::addColumn<bool>("integer");
        QTest::addColumn<Ranges>("states");
        QTest::addColumn<int>("edited");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<QString>("after");

        const Ranges integers{{0, 5}, {6, 10}, {11, 20}};
        QTest::newRow("integer start 7.5 rounds up to even")
            << true << integers << 1 << 7.5 << 10.0 << "0..7 8..10 11..20";
        QTest::newRow("integer start 6.5 rounds down to even")
            << true << integers << 1 << 6.5 << 10.0 << "0..5 6..10 11..20";
        QTest::newRow("integer end 12.5") << true << integers << 1 << 6.0 << 12.5
                                          << "0..5 6..12 13..20";
        QTest::newRow("real end of the first") << false
                                               << Ranges{{0, 33.3}, {33.4, 66.6}, {66.7, 100}}
                                               << 0 << 0.0 << 40.0 << "0..40 40.1..66.6 66.7..100";
        QTest::newRow("real start of the last") << false << Ranges{{0, 50}, {50.1, 100}} << 1
                                                << 60.25 << 100.0 << "0..60.15 60.25..100";
        QTest::newRow("only state") << true << Ranges{{0, 100}} << 0 << 0.0 << 100.0 << "0..100";
    }
    // ApplyStateRange takes numbers and gives no result to test, so reading and checking the typed
    // texts has to come before it.
    void applyMovesTheNeighbours()
    {
        QFETCH(bool, integer);
        QFETCH(Ranges, states);
        QFETCH(int, edited);
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(QString, after);
        PropertyFixture f;
        f.property().DataType = integer ? f.types().integer() : f.types().real();
        PropertyFixture::setStates(f.property(), states);
        ApplyStateRange(f.property(), edited, start, end);
        QCOMPARE(PropertyFixture::ranges(f.property()), after);
    }
};

// This program has its own main function, apart from the one for the property settings, and
// likewise needs its .moc file included after the class.
QTEST_GUILESS_MAIN(TestPropertyStateEditing)
#include "TestPropertyStateEditing.moc"
