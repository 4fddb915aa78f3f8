/*
 * Exercises the round trip of a property's settings: SettingsOf copies a property into a
 * PropertySettings, a test edits that copy, and ApplyPropertySettings checks it and either stores
 * it and returns true or leaves the property alone and returns false. The fixture's recorder notes
 * the texts shown, such as t126, and answers a question with what answerNext queued before the
 * call. The tests also follow what a new range or number of states does to the property's states
 * and to the entity states built on them.
 */
#include "model/PropertySettings.h"
#include "tests/model/PropertyFixture.h"

#include <QTest>

#include <cmath>

using Ranges = QList<PropertyFixture::Range>;
using Answer = UserMessages::Answer;

namespace {

// Positions in PropertyTypeList for a simple entity. In a logical entity the same numbers select
// the eventual and the discrete type, so these two names fit simple entities only.
constexpr int IntegerEntry = 0;
constexpr int RealEntry = 1;

// The dialog's settings for the fixture's first property, as loading shows them.
PropertySettings loaded(PropertyFixture &f, int index = 0)
{
    return SettingsOf(f.entity(), f.property(index));
}

// Returns true when the settings were stored, false after a refusal or the answer No. The
// separator is the decimal sign for reading the typed numbers. The empty last argument leaves out
// the callback that is told about removed entity states.
bool pressOk(PropertyFixture &f, const PropertySettings &settings, int index = 0,
             const QString &separator = QStringLiteral("."))
{
    return ApplyPropertySettings(f.entity(), f.property(index), settings, separator, {});
}

} // namespace

// The class has no fields, so no slot depends on what another left behind. Qt Test runs a slot
// ending in _data first and then calls its partner once per row.
class TestPropertySettings : public QObject
{
    Q_OBJECT

private slots:
    void loadingShowsTheProperty()
    {
        PropertyFixture f;
        TModProperty &p = f.property();
        p.DataType = f.types().real();
        p.Unit = QStringLiteral("km/h");
        p.Visible = false;
        p.ConstantValue = QStringLiteral("7");
        PropertyFixture::setStates(p, {{0, 50}, {50.1, 100}});
        const PropertySettings settings = loaded(f);
        QCOMPARE(settings.name, QStringLiteral("p"));
        QCOMPARE(settings.typeIndex, RealEntry);
        QCOMPARE(settings.minValue, QStringLiteral("0"));
        QCOMPARE(settings.maxValue, QStringLiteral("100"));
        QCOMPARE(settings.initValue, QStringLiteral("0"));
        QCOMPARE(settings.unit, QStringLiteral("km/h"));
        QCOMPARE(settings.stateCount, QStringLiteral("2"));
        QVERIFY(!settings.visible);
        QCOMPARE(settings.constantValue, QStringLiteral("7"));
    }

    // The order of the list matters as much as its content, because typeIndex is a position in it:
    // 1 means REAL in a simple entity and the discrete type in a logical one.
    void typeListPerEntityKind()
    {
        PropertyFixture simple;
        QCOMPARE(PropertyTypeList(simple.entity()),
                 (QList<const TModDataType *>{simple.types().integer(), simple.types().real()}));
        PropertyFixture logical(true);
        QCOMPARE(PropertyTypeList(logical.entity()),
                 (QList<const TModDataType *>{logical.types().eventual(),
                                              logical.types().discrete()}));
        QCOMPARE(loaded(logical).typeIndex, 1);
        // A type the list does not offer selects nothing.
        simple.property().DataType = simple.types().at(TModDataTypes::Boolean);
        QCOMPARE(loaded(simple).typeIndex, -1);
    }

    // A search by display name would stop at the first entry, INTEGER, as both names are alike
    // here. Expecting RealEntry shows that the type itself is looked up.
    void typeIsSelectedByItsEntryNotItsName()
    {
        // Without a language file both display names are empty.
        LanguageTexts none;
        RecordingUserMessages messages;
        TEntityManager manager(none, messages);
        manager.NewSimpleEntity();
        TModellerSimpleEntity &entity = *withStates(manager.Entity.get());
        entity.Properties[0]->DataType = manager.DataTypes().real();
        QCOMPARE(SettingsOf(entity, *entity.Properties[0]).typeIndex, RealEntry);
    }

    // An INTEGER state starts 1 above the end before it, a REAL one 0.1 above it, so 0..1 in 2
    // gives 0..0 1..1 for INTEGER but 0..0.5 0.6..1 for REAL.
    void spreadsTheStatesOverTheRange_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("ranges");

        QTest::newRow("integer 0..100 in 4") << IntegerEntry << "0" << "100" << "4"
                                             << "0..25 26..50 51..75 76..100";
        QTest::newRow("real 0..100 in 4") << RealEntry << "0" << "100" << "4"
                                          << "0..25 25.1..50 50.1..75 75.1..100";
        QTest::newRow("integer 1..3 in 3") << IntegerEntry << "1" << "3" << "3" << "1..1 2..2 3..3";
        // Ten values do not divide by four: the states get 3, 2, 2 and 3 of them, and the last one
        // ends exactly on the maximum.
        QTest::newRow("integer 0..9 in 4") << IntegerEntry << "0" << "9" << "4"
                                           << "0..2 3..4 5..6 7..9";
        QTest::newRow("integer -5..5 in 2") << IntegerEntry << "-5" << "5" << "2" << "-5..0 1..5";
        QTest::newRow("integer 0..1 in 2") << IntegerEntry << "0" << "1" << "2" << "0..0 1..1";
        QTest::newRow("real 0..1 in 2") << RealEntry << "0" << "1" << "2" << "0..0.5 0.6..1";
        QTest::newRow("integer one state") << IntegerEntry << "10" << "20" << "1" << "10..20";
    }
    // The property starts with two states, and each row changes their number, their range or both,
    // so t133 is expected in every row, even when a single state is left.
    void spreadsTheStatesOverTheRange()
    {
        QFETCH(int, type);
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, count);
        QFETCH(QString, ranges);
        PropertyFixture f;
        PropertyFixture::setStates(f.property(), {{0, 50}, {51, 100}});
        PropertySettings settings = loaded(f);
        settings.typeIndex = type;
        settings.minValue = min;
        settings.maxValue = max;
        // The loaded initial value 0 would lie outside a range such as 10..20 and be refused with
        // t132, so it moves along with the minimum.
        settings.initValue = min;
        settings.stateCount = count;
        f.messages.answerNext(Answer::Yes);
        QVERIFY(pressOk(f, settings));
        QCOMPARE(f.messages.questions, QStringList{"t133"});
        QCOMPARE(PropertyFixture::ranges(f.property()), ranges);
        QCOMPARE(f.property().MinValue, min);
        QCOMPARE(f.property().MaxValue, max);
    }

    // A new count replaces the states and takes their numbers from NextStateId. If the counter
    // stands at 3, the first new state gets Id 3 and the name p4, the third gets Id 5, and the
    // counter ends at 6.
    void replacedStatesAreNamedAnew()
    {
        PropertyFixture f;
        PropertyFixture::setStates(f.property(), {{0, 50}, {51, 100}});
        const int nextId = f.property().NextStateId;
        PropertySettings settings = loaded(f);
        settings.stateCount = QStringLiteral("3");
        f.messages.answerNext(Answer::Yes);
        QVERIFY(pressOk(f, settings));
        const TModPropertyStates &states = f.property().States;
        QCOMPARE(states.size(), size_t(3));
        // The first is split off with the next identifier, the others are blank.
        QCOMPARE(states[0]->Id, nextId);
        QCOMPARE(states[0]->Name, QStringLiteral("p%1").arg(nextId + 1));
        QCOMPARE(states[1]->Name, QString());
        QCOMPARE(states[2]->Id, nextId + 2);
        QCOMPARE(f.property().NextStateId, nextId + 3);
    }

    // Each row changes one field of valid settings for an INTEGER property p with range 0..100,
    // initial value 0 and one state, so the expected text can be traced to that field.
    void refusals_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");

        QTest::newRow("invalid name") << "name" << "speed-max" << "t130";
        QTest::newRow("name with a period") << "name" << "v.1" << "t130";
        QTest::newRow("name of another property") << "name" << "q" << "t189";
        QTest::newRow("minimum unreadable") << "min" << "abc" << "t126";
        QTest::newRow("maximum empty") << "max" << "" << "t126";
        QTest::newRow("minimum above maximum") << "min" << "101" << "t131";
        QTest::newRow("integer minimum not whole") << "min" << "0.5" << "t126";
        QTest::newRow("number of states unreadable") << "count" << "four" << "t126";
        QTest::newRow("no states") << "count" << "0" << "t126";
        QTest::newRow("negative number of states") << "count" << "-2" << "t126";
        // 0..100 holds 101 whole numbers, so 102 states cannot each get one.
        QTest::newRow("more integer states than values") << "count" << "102" << "t134";
        // The initial value is read as a real number even for an INTEGER property: 100.5 is
        // refused with t132 for lying above 100, while a minimum of 0.5 gets t126 for not being
        // whole.
        QTest::newRow("initial value above") << "init" << "100.5" << "t132";
        QTest::newRow("initial value below") << "init" << "-1" << "t132";
        QTest::newRow("initial value unreadable") << "init" << "x" << "t126";
        QTest::newRow("comma in a period locale") << "init" << "1,5" << "t126";
    }
    // A valid change to the description goes along with the broken field. If storing began before
    // the last check, that description would show up in the property after the refusal.
    void refusals()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, text);
        PropertyFixture f;
        f.addProperty(QStringLiteral("q"));
        f.addEntityState({{0, 0}});
        PropertySettings settings = loaded(f);
        settings.description = QStringLiteral("changed");
        // Points at the field named in the row; a name that matches none of the four tested here
        // ends up at the state count.
        QString *edited = field == "name"  ? &settings.name
                          : field == "min" ? &settings.minValue
                          : field == "max" ? &settings.maxValue
                          : field == "init" ? &settings.initValue
                                            : &settings.stateCount;
        *edited = value;
        QVERIFY(!pressOk(f, settings));
        QCOMPARE(f.messages.texts, QStringList{text});
        // Nothing is stored.
        const TModProperty &p = f.property();
        QCOMPARE(p.Name, QStringLiteral("p"));
        QVERIFY(p.Description.isEmpty());
        QCOMPARE(p.MinValue, QStringLiteral("0"));
        QCOMPARE(p.MaxValue, QStringLiteral("100"));
        QCOMPARE(PropertyFixture::ranges(p), QStringLiteral("0..100"));
        QCOMPARE(f.entity().EntityStates.size(), size_t(1));
    }

    // Several fields are wrong at once, and each press reports just the first in the order name,
    // range, number of states, initial value. Correcting one field brings up the next refusal.
    void checksComeInTheirOrder()
    {
        PropertyFixture f;
        PropertySettings settings = loaded(f);
        settings.name = QStringLiteral("a/b");
        settings.minValue = QStringLiteral("200");
        QVERIFY(!pressOk(f, settings));
        settings.name = QStringLiteral("ok");
        QVERIFY(!pressOk(f, settings));
        // 0..2 holds three whole numbers, too few for four states, and 9 lies above 2. The count
        // is reported first; once it is 1, the initial value is what remains to refuse.
        settings.minValue = QStringLiteral("0");
        settings.maxValue = QStringLiteral("2");
        settings.stateCount = QStringLiteral("4");
        settings.initValue = QStringLiteral("9");
        QVERIFY(!pressOk(f, settings));
        settings.stateCount = QStringLiteral("1");
        QVERIFY(!pressOk(f, settings));
        QCOMPARE(f.messages.texts, QStringList({"t130", "t131", "t134", "t132"}));
    }

    // As INTEGER the stored range 0..1 has two values and could not hold three states, while the
    // entered range 0..10 has eleven. The count must be measured against the entered range, or
    // this OK would be refused.
    void theStoredRangeIsNotRecheckedOnceTheNewOneFits()
    {
        // A REAL property of 3 states in 0..1 made INTEGER over 0..10.
        PropertyFixture f;
        f.property().DataType = f.types().real();
        f.property().MaxValue = QStringLiteral("1");
        PropertyFixture::setStates(f.property(), {{0, 0.3}, {0.4, 0.6}, {0.7, 1}});
        PropertySettings settings = loaded(f);
        settings.typeIndex = IntegerEntry;
        settings.maxValue = QStringLiteral("10");
        f.messages.answerNext(Answer::Yes);
        QVERIFY(pressOk(f, settings));
        QCOMPARE(PropertyFixture::ranges(f.property()), QStringLiteral("0..3 4..6 7..10"));
    }

    // After No even the valid new name speed is dropped, and the states and the entity state stay
    // as they were. Anything stored before the question would have to be undone here.
    void noToTheResetQuestionKeepsTheDialogOpen()
    {
        PropertyFixture f;
        PropertyFixture::setStates(f.property(), {{0, 50}, {51, 100}});
        f.addEntityState({{0, 1}});
        PropertySettings settings = loaded(f);
        settings.name = QStringLiteral("speed");
        settings.maxValue = QStringLiteral("200");
        f.messages.answerNext(Answer::No);
        QVERIFY(!pressOk(f, settings));
        QCOMPARE(f.messages.questions, QStringList{"t133"});
        QCOMPARE(f.property().Name, QStringLiteral("p"));
        QCOMPARE(f.property().MaxValue, QStringLiteral("100"));
        QCOMPARE(PropertyFixture::ranges(f.property()), QStringLiteral("0..50 51..100"));
        QCOMPARE(f.entity().EntityStates.size(), size_t(1));
    }

    // With range and count as loaded, OK leaves the state objects in place. Their ranges are
    // uneven, with 31, 30 and 40 values, so spreading them again would change the expected string.
    // The pointer to the middle state tells a kept object from a new one with the same range.
    void unchangedRangeAndCountKeepEveryState()
    {
        PropertyFixture f;
        PropertyFixture::setStates(f.property(), {{0, 30}, {31, 60}, {61, 100}});
        f.addEntityState({{0, 1}});
        const TModPropertyState *middle = f.property().States[1].get();
        PropertySettings settings = loaded(f);
        settings.description = QStringLiteral("how fast");
        settings.unit = QStringLiteral("km/h");
        settings.initValue = QStringLiteral("50");
        QVERIFY(pressOk(f, settings));
        // The recorder puts questions into texts as well, so an empty list shows that t133 was not
        // asked either.
        QVERIFY(f.messages.texts.isEmpty());
        QCOMPARE(PropertyFixture::ranges(f.property()), QStringLiteral("0..30 31..60 61..100"));
        QCOMPARE(f.property().States[1].get(), middle);
        QCOMPARE(f.entity().EntityStates.size(), size_t(1));
        QCOMPARE(f.property().Description, QStringLiteral("how fast"));
        QCOMPARE(f.property().Unit, QStringLiteral("km/h"));
        QCOMPARE(f.property().InitValue, QStringLiteral("50"));
    }

    // A single state has no inner borders to lose, so it simply takes the new minimum and maximum.
    // The initial value has to move to 10 too, as the loaded 0 would lie below the new range.
    void aSingleStateFollowsANewRangeWithoutAQuestion()
    {
        PropertyFixture f;
        PropertySettings settings = loaded(f);
        settings.minValue = QStringLiteral("10");
        settings.maxValue = QStringLiteral("50");
        settings.initValue = QStringLiteral("10");
        QVERIFY(pressOk(f, settings));
        QVERIFY(f.messages.questions.isEmpty());
        QCOMPARE(PropertyFixture::ranges(f.property()), QStringLiteral("10..50"));
    }

    // Two states get new ranges, so the question is asked, but an equal count keeps the states and
    // only moves their borders: 0..50 51..100 becomes 0..5 6..9. The entity state built on them
    // therefore remains.
    void aNewRangeWithTheSameCountKeepsTheStatesAndTheirEntityStates()
    {
        PropertyFixture f;
        PropertyFixture::setStates(f.property(), {{0, 50}, {51, 100}});
        // In each pair the first number is the property's index and the second the state's, so
        // this entity state uses the second state of p.
        f.addEntityState({{0, 1}});
        PropertySettings settings = loaded(f);
        settings.maxValue = QStringLiteral("9");
        f.messages.answerNext(Answer::Yes);
        QVERIFY(pressOk(f, settings));
        QCOMPARE(PropertyFixture::ranges(f.property()), QStringLiteral("0..5 6..9"));
        QCOMPARE(f.entity().EntityStates.size(), size_t(1));
    }

    // An entity state built on a replaced state of p has lost its basis, so p1 and p2q1 go, while
    // q1 uses only q and stays. The range is unchanged here; the new count alone causes the
    // removal.
    void aNewNumberOfStatesRemovesTheEntityStatesOfTheOldOnes()
    {
        PropertyFixture f;
        PropertyFixture::setStates(f.property(), {{0, 50}, {51, 100}});
        TModProperty &q = f.addProperty(QStringLiteral("q"));
        f.addEntityState({{0, 0}}, "p1");
        f.addEntityState({{0, 1}, {1, 0}}, "p2q1");
        TModEntityKatastasi *q1 = f.addEntityState({{1, 0}}, "q1");
        PropertySettings settings = loaded(f);
        settings.stateCount = QStringLiteral("3");
        f.messages.answerNext(Answer::Yes);
        QStringList forgotten;
        QVERIFY(ApplyPropertySettings(f.entity(), f.property(), settings, QStringLiteral("."),
                                      PropertyFixture::notingIcons(forgotten)));
        QCOMPARE(f.entityStateIcons(), QStringList{"q1"});
        // Removal runs from the last entity state to the first, and the callback hears of each
        // one.
        QCOMPARE(forgotten, QStringList({"p2q1", "p1"}));
        // p2q1 was also listed in the state of q it used. That list has to be cleared too, or q
        // would keep a pointer to an entity state that is gone.
        QCOMPARE(q.States[0]->EntityStates, QList<TModEntityKatastasi *>{q1});
        for (const auto &state : f.property().States)
            QVERIFY(state->EntityStates.isEmpty());
    }

    // A first state still named p1 under the property p becomes speed1 when p becomes speed. The
    // name slow does not fit that pattern and is kept.
    void theFirstStateKeepsFollowingThePropertyName_data()
    {
        QTest::addColumn<QString>("firstState");
        QTest::addColumn<QString>("afterRename");

        QTest::newRow("named after the property") << "p1" << "speed1";
        QTest::newRow("renamed by the user") << "slow" << "slow";
    }
    void theFirstStateKeepsFollowingThePropertyName()
    {
        QFETCH(QString, firstState);
        QFETCH(QString, afterRename);
        PropertyFixture f;
        f.property().States[0]->Name = firstState;
        PropertySettings settings = loaded(f);
        settings.name = QStringLiteral("speed");
        QVERIFY(pressOk(f, settings));
        QCOMPARE(f.property().Name, QStringLiteral("speed"));
        QCOMPARE(f.property().States[0]->Name, afterRename);
    }

    // The name check that gives t130 for speed-max lets an empty name through.
    void anEmptyNamePasses()
    {
        PropertyFixture f;
        PropertySettings settings = loaded(f);
        settings.name.clear();
        QVERIFY(pressOk(f, settings));
        QVERIFY(f.property().Name.isEmpty());
    }

    void aRefusedTypeChangeLeavesThePropertyAsItWas_data()
    {
        QTest::addColumn<bool>("real");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // INTEGER over the REAL range 0.5..10: its minimum is no whole number.
        QTest::newRow("integer over a real range") << true << "p" << "t126";
        QTest::newRow("real with an invalid name") << false << "a*b" << "t130";
    }
    // The chosen type takes part in the checks but must not be stored before they pass. Otherwise
    // a refusal in the first row would leave an INTEGER property with the minimum 0.5.
    void aRefusedTypeChangeLeavesThePropertyAsItWas()
    {
        QFETCH(bool, real);
        QFETCH(QString, name);
        QFETCH(QString, text);
        PropertyFixture f;
        TModProperty &p = f.property();
        const TModDataType *type = real ? f.types().real() : f.types().integer();
        p.DataType = type;
        p.MinValue = real ? QStringLiteral("0.5") : QStringLiteral("0");
        p.MaxValue = real ? QStringLiteral("10") : QStringLiteral("100");
        p.InitValue = real ? QStringLiteral("1") : QStringLiteral("0");
        PropertySettings settings = loaded(f);
        settings.typeIndex = real ? IntegerEntry : RealEntry;
        settings.name = name;
        QVERIFY(!pressOk(f, settings));
        QCOMPARE(f.messages.texts, QStringList{text});
        // The dialog is then cancelled: the property keeps its type with its range.
        QCOMPARE(p.DataType, type);
        QCOMPARE(p.MinValue, real ? QStringLiteral("0.5") : QStringLiteral("0"));
        QCOMPARE(p.Name, QStringLiteral("p"));
    }

    // 10.5 is no whole number, so the maximum has to be read by the chosen REAL type and not by
    // the stored INTEGER one.
    void aChosenTypeIsStoredOnceTheChecksPass()
    {
        PropertyFixture f;
        PropertySettings settings = loaded(f);
        settings.typeIndex = RealEntry;
        settings.maxValue = QStringLiteral("10.5");
        QVERIFY(pressOk(f, settings));
        QCOMPARE(f.property().DataType, f.types().real());
        QCOMPARE(PropertyFixture::ranges(f.property()), QStringLiteral("0..10.5"));
    }

    // Both bounds are finite doubles, but their distance may not be: from -1e308 to 1e308 it is
    // 2e308, beyond the largest double of about 1.8e308, and becomes infinite. Such a range gets
    // t131, the text for a minimum above the maximum. With 1e307 the distance is 2e307, still
    // finite, and the question is reached.
    void realRangesWithoutAFiniteSpreadAreRefused_data()
    {
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("states");
        QTest::newRow("two states") << "-1e308" << "1e308" << QStringList{"t131"}
                                    << "0..50 50.1..100";
        QTest::newRow("widest doubles") << "-1.7976931348623157e308" << "1.7976931348623157e308"
                                        << QStringList{"t131"} << "0..50 50.1..100";
        QTest::newRow("wide but finite") << "-1e307" << "1e307" << QStringList{"t133"}
                                         << "-1e+307..0 0.1..1e+307";
    }
    void realRangesWithoutAFiniteSpreadAreRefused()
    {
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QStringList, texts);
        QFETCH(QString, states);
        PropertyFixture f;
        TModProperty &p = f.property();
        p.DataType = f.types().real();
        PropertyFixture::setStates(p, {{0, 50}, {50.1, 100}});
        PropertySettings settings = loaded(f);
        settings.minValue = min;
        settings.maxValue = max;
        f.messages.answerNext(Answer::Yes);
        // The row's texts also tell the expected result: t133 alone means stored, t131 means
        // refused before the queued answer is used.
        QCOMPARE(pressOk(f, settings), texts == QStringList{"t133"});
        QCOMPARE(f.messages.texts, texts);
        QCOMPARE(PropertyFixture::ranges(p), states);
        for (const auto &state : p.States)
            QVERIFY(std::isfinite(state->StartValue) && std::isfinite(state->EndValue));
    }

    // SettingsOf gives typeIndex -1 for such a type. OK then reports a text, keeps the stored type
    // and still stores the name and the maximum, so here a text does not mean a refusal.
    void aTypeOutsideTheListIsKeptWithAMessage()
    {
        PropertyFixture f;
        f.property().DataType = f.types().at(TModDataTypes::Char);
        PropertySettings settings = loaded(f);
        settings.name = QStringLiteral("letter");
        settings.maxValue = QStringLiteral("255");
        QVERIFY(pressOk(f, settings));
        QCOMPARE(f.messages.texts, QStringList{"User defined Type!"});
        QCOMPARE(f.property().DataType, f.types().at(TModDataTypes::Char));
        QCOMPARE(f.property().Name, QStringLiteral("letter"));
        QCOMPARE(f.property().MaxValue, QStringLiteral("255"));
    }

    void hiddenSettingsPassThrough()
    {
        PropertyFixture f;
        PropertySettings settings = loaded(f);
        settings.visible = false;
        settings.constant = true;
        settings.constantValue = QStringLiteral("3");
        settings.calculated = true;
        QVERIFY(pressOk(f, settings));
        QVERIFY(!f.property().Visible);
        QVERIFY(f.property().Constant);
        QCOMPARE(f.property().ConstantValue, QStringLiteral("3"));
        QVERIFY(f.property().Calculated);
    }

    // The state's range holds the number 0.5, but MinValue keeps the typed text 0,5, so whoever
    // reads MinValue later needs the same separator. The same comma under a period separator is
    // refused with t126.
    void numbersAreReadWithTheUsersSeparator()
    {
        PropertyFixture f;
        PropertySettings settings = loaded(f);
        settings.typeIndex = RealEntry;
        settings.minValue = QStringLiteral("0,5");
        settings.maxValue = QStringLiteral("10,5");
        settings.initValue = QStringLiteral("1,25");
        QVERIFY(pressOk(f, settings, 0, QStringLiteral(",")));
        QCOMPARE(PropertyFixture::ranges(f.property()), QStringLiteral("0.5..10.5"));
        QCOMPARE(f.property().MinValue, QStringLiteral("0,5")); // kept as typed
    }

    // For a logical entity abc as minimum gives no text, and the count 7 leaves the one state
    // alone. Type index 0 is the eventual type here. The name is still checked, so (x) is refused
    // with t130.
    void aLogicalEntityChecksOnlyTheName()
    {
        PropertyFixture f(true);
        PropertySettings settings = loaded(f);
        settings.typeIndex = 0;
        settings.minValue = QStringLiteral("abc");
        settings.initValue = QStringLiteral("999");
        settings.stateCount = QStringLiteral("7");
        QVERIFY(pressOk(f, settings));
        QVERIFY(f.messages.texts.isEmpty());
        QCOMPARE(f.property().DataType, f.types().eventual());
        QCOMPARE(f.property().States.size(), size_t(1));
        settings.name = QStringLiteral("(x)");
        QVERIFY(!pressOk(f, settings));
        QCOMPARE(f.messages.texts, QStringList{"t130"});
    }

    // The kind of entity decides, not the data type: the logical fixture's property is of the
    // discrete type and still gets a second row. In a simple entity the call returns null and does
    // not create the row list.
    void eventualRowsAreAddedInLogicalEntitiesOnly()
    {
        PropertyFixture logical(true);
        const TModEventualProperty *row = AddEventualRow(logical.entity(), logical.property());
        QVERIFY(row);
        QCOMPARE(logical.property().EventualRows->size(), size_t(2));
        QCOMPARE(row->Color, quint32(0xFF8080));
        QCOMPARE(row->Name, QStringLiteral("-"));
        QCOMPARE(row->InitValue, QStringLiteral("1.0"));
        PropertyFixture simple;
        QVERIFY(!AddEventualRow(simple.entity(), simple.property()));
        QVERIFY(!simple.property().EventualRows);
    }

    // The question is put together from t139, the row's name and t148, so the row rain gives
    // t139raint148. With no rows left the call returns false without asking, and the number of
    // questions stays at 2. The list itself outlives its last row, which keeps the reference rows
    // usable.
    void eventualRowDeletionAsksFirst()
    {
        PropertyFixture f(true);
        TModEventualRows &rows = *f.property().EventualRows;
        rows[0]->Name = QStringLiteral("rain");
        f.messages.answerNext(Answer::No);
        QVERIFY(!DeleteEventualRow(f.entity(), f.property(), 0));
        QCOMPARE(rows.size(), size_t(1));
        f.messages.answerNext(Answer::Yes);
        QVERIFY(DeleteEventualRow(f.entity(), f.property(), 0));
        QVERIFY(rows.empty());
        QCOMPARE(f.messages.questions, QStringList({"t139raint148", "t139raint148"}));
        // Without data rows "-" does nothing.
        QVERIFY(!DeleteEventualRow(f.entity(), f.property(), 0));
        QCOMPARE(f.messages.questions.size(), 2);
    }
};

// Runs the tests with a QCoreApplication, without a window system. The .moc file is included below
// because a class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(TestPropertySettings)
#include "TestPropertySettings.moc"
