/*
 * Checks the spoken names of grid cells against exact texts, one table row per case. The state
 * cell test gives a fixture's property two states, adds one entity state per picture and asks for
 * the name of the second state. The combination cell test needs no entity, as it passes
 * coordinates and an icon path straight to the function.
 */
#include "tests/model/PropertyFixture.h"
#include "views/CellNames.h"
#include "views/OverviewCombinations.h"

#include <QTest>

// The names screen readers speak for the cells of both grids, without a window.
class TestCellNames : public QObject
{
    Q_OBJECT

private slots:
    void stateCellNames_data();
    void stateCellNames();
    void combinationCellNames_data();
    void combinationCellNames();
};

void TestCellNames::stateCellNames_data()
{
    QTest::addColumn<bool>("logical");
    QTest::addColumn<QString>("type"); // "integer", "eventual" or "discrete"
    QTest::addColumn<QStringList>("pictures"); // of the entity states using state 2
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("name");
    QTest::newRow("a range, one picture")
        << false << "integer" << QStringList{"/pictures/car.jpg"} << "."
        << "Temperature, 26 to 50, picture car.jpg";
    QTest::newRow("no picture") << false << "integer" << QStringList{} << "."
                                << "Temperature, 26 to 50, no picture";
    // The two car.jpg files lie in different folders, yet the name is spoken once: repeats are
    // judged by file name, and the first one sets the order.
    QTest::newRow("two pictures, one named twice")
        << false << "integer" << QStringList{"/a/car.jpg", "/b/bus.gif", "/c/car.jpg"} << "."
        << "Temperature, 26 to 50, pictures car.jpg, bus.gif";
    QTest::newRow("the user's decimal separator")
        << false << "real" << QStringList{} << "," << "Temperature, 25,5 to 50,25, no picture";
    QTest::newRow("a discrete state by its name")
        << true << "discrete" << QStringList{"red.jpg"} << "." << "Temperature, warm, picture red.jpg";
    QTest::newRow("an eventual state by its number")
        << true << "eventual" << QStringList{} << "." << "Temperature, state 2, no picture";
}

void TestCellNames::stateCellNames()
{
    QFETCH(bool, logical);
    QFETCH(QString, type);
    QFETCH(QStringList, pictures);
    QFETCH(QString, separator);
    QFETCH(QString, name);
    PropertyFixture f(logical);
    TModProperty &property = f.property();
    property.Name = QStringLiteral("Temperature");
    const TModDataTypes &types = f.types();
    // "real" selects REAL, and a type that is none of the three named here falls back to INTEGER.
    property.DataType = type == "discrete" ? types.discrete()
                        : type == "eventual" ? types.eventual()
                                             : types.byTypeName(type == "real" ? "REAL" : "INTEGER");
    QVERIFY(property.DataType);
    const bool real = type == "real";
    // Only real properties get fractional bounds, 25.5 to 50.25, so that the decimal separator
    // shows in the name.
    PropertyFixture::setStates(property, {{0, 25}, {real ? 25.5 : 26, real ? 50.25 : 50}});
    // Named for every type, so the rows that expect a range or a number also show that this name
    // is left out there.
    property.States[1]->Name = QStringLiteral("warm");
    // Property 0, state 1: each picture belongs to an entity state that uses the state under test.
    for (const QString &picture : pictures)
        f.addEntityState({{0, 1}}, picture);
    // Position 1 counts from 0, while an eventual state is spoken from 1, as "state 2".
    QCOMPARE(StateCellName(property, 1, types, separator), name);
}

void TestCellNames::combinationCellNames_data()
{
    QTest::addColumn<QList<TCombinedCoordinates>>("coordinates");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("name");
    // The name is expected to use the property name and the last number, "Speed 2"; the text
    // "10-20" is not spoken.
    const TCombinedCoordinates speed2{QStringLiteral("Speed"), 1, QStringLiteral("10-20"), 2};
    const TCombinedCoordinates fuel1{QStringLiteral("Fuel"), 2, QStringLiteral("0-5"), 1};
    QTest::newRow("two properties, no picture")
        << QList<TCombinedCoordinates>{speed2, fuel1} << "" << "Speed 2, Fuel 1: no picture";
    QTest::newRow("one property with a picture")
        << QList<TCombinedCoordinates>{fuel1} << "/library/images_Car/car.jpg"
        << "Fuel 1: picture car.jpg";
}

void TestCellNames::combinationCellNames()
{
    QFETCH(QList<TCombinedCoordinates>, coordinates);
    QFETCH(QString, icon);
    QFETCH(QString, name);
    QCOMPARE(CombinationCellName(coordinates, icon), name);
}

QTEST_GUILESS_MAIN(TestCellNames)
#include "TestCellNames.moc"
