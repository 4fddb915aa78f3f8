/*
 * Checks how GroupRowByPicture gathers a row of state combinations into boxes, a box being one
 * picture with a set of states for each position. Every table row gives the picture of each
 * combination and the boxes expected; the callback writes each box as text, and the texts are
 * compared as a list, so the order of visits counts as well. In these rows boxes come in the order
 * of the lowest combination they cover.
 */
#include "model/PictureGrouping.h"

#include <QStringList>
#include <QTest>

#include <vector>

using Ints = QList<int>;

namespace {

// A box as "picture: states of position 1 | states of position 2 | ...".
QString boxText(qint32 picture, const std::vector<std::vector<int>> &states)
{
    // Picture 5 with {{0, 1}, {2}} becomes "5: 0,1 | 2".
    QStringList positions;
    for (const std::vector<int> &position : states) {
        QStringList numbers;
        for (const int state : position)
            numbers << QString::number(state);
        positions << numbers.join(u',');
    }
    return QString::number(picture) + QStringLiteral(": ") + positions.join(QStringLiteral(" | "));
}

} // namespace

class TestPictureGrouping : public QObject
{
    Q_OBJECT

private slots:
    void boxesCoverEachPictureOnce_data()
    {
        // The number of pictures must be the product of the state counts. With counts {2, 3},
        // states a and b stand at index a + 2 * b.
        QTest::addColumn<Ints>("stateCounts");
        // One picture per combination, the first position varying fastest.
        QTest::addColumn<Ints>("pictures");
        // Combinations with this picture get no box. Rows that pass -1 have no such picture, so
        // there everything is covered.
        QTest::addColumn<int>("uncovered");
        QTest::addColumn<QStringList>("boxes");

        QTest::newRow("one property, pictures shared")
            << Ints{3} << Ints{1, 1, 2} << -1 << QStringList{"1: 0,1", "2: 2"};
        QTest::newRow("the entity's own picture stays uncovered")
            << Ints{3} << Ints{0, 1, 0} << 0 << QStringList{"1: 1"};
        QTest::newRow("every combination uncovered")
            << Ints{2, 2} << Ints{0, 0, 0, 0} << 0 << QStringList{};
        // p1, p2 with q1, q2 of a 3 x 3 row: the set an author marks.
        QTest::newRow("a marked set comes back whole")
            << Ints{3, 3} << Ints{1, 1, 0, 1, 1, 0, 0, 0, 0} << 0 << QStringList{"1: 0,1 | 0,1"};
        // Picture 1 stands at indices 0, 2, 6 and 8, which is states 0 and 2 of both positions. A
        // box's states need not be neighbours.
        QTest::newRow("states apart from each other")
            << Ints{3, 3} << Ints{1, 0, 1, 0, 0, 0, 1, 0, 1} << 0 << QStringList{"1: 0,2 | 0,2"};
        QTest::newRow("three sets of three pictures")
            << Ints{3, 3} << Ints{1, 1, 2, 1, 1, 2, 3, 3, 3} << 0
            << QStringList{"1: 0,1 | 0,1", "2: 2 | 0,1", "3: 0,1,2 | 2"};
        // A later set drawn over an earlier one leaves it an L: two boxes, one picture.
        QTest::newRow("a set partly covered by another")
            << Ints{2, 2} << Ints{2, 1, 1, 1} << -1 << QStringList{"2: 0 | 0", "1: 1 | 0", "1: 0,1 | 1"};
        // A single box of 0,1 | 0,1 would also take in the two uncovered combinations, so two are
        // needed.
        QTest::newRow("a diagonal is one box per combination")
            << Ints{2, 2} << Ints{1, 0, 0, 1} << 0 << QStringList{"1: 0 | 0", "1: 1 | 1"};
        // For the last position's states 0, 1 and 2 the first position has {0}, {0,1} and {0}.
        // States 0 and 2 agree and share a box, while 1 gets its own.
        QTest::newRow("the last position's states with the same rest share a box")
            << Ints{2, 3} << Ints{1, 0, 1, 1, 1, 0} << 0 << QStringList{"1: 0 | 0,2", "1: 0,1 | 1"};
        QTest::newRow("a whole row of three properties")
            << Ints{2, 2, 2} << Ints{4, 4, 4, 4, 4, 4, 4, 4} << 0 << QStringList{"4: 0,1 | 0,1 | 0,1"};
        QTest::newRow("every combination its own picture")
            << Ints{2, 2} << Ints{1, 2, 3, 4} << 0
            << QStringList{"1: 0 | 0", "2: 1 | 0", "3: 0 | 1", "4: 1 | 1"};
        // Indices 2, 3, 8 and 9 hold picture 5. With a + 2 * b + 6 * c they all have b = 1, and a
        // and c take both values.
        QTest::newRow("a set across the middle of three properties")
            << Ints{2, 3, 2} << Ints{0, 0, 5, 5, 0, 0, 0, 0, 5, 5, 0, 0} << 0
            << QStringList{"5: 0,1 | 1 | 0,1"};
    }
    void boxesCoverEachPictureOnce()
    {
        QFETCH(Ints, stateCounts);
        QFETCH(Ints, pictures);
        QFETCH(int, uncovered);
        QFETCH(QStringList, boxes);
        const std::vector<int> counts(stateCounts.begin(), stateCounts.end());
        const std::vector<qint32> numbers(pictures.begin(), pictures.end());
        QStringList visited;
        GroupRowByPicture(counts, numbers, uncovered,
                          [&](qint32 picture, const std::vector<std::vector<int>> &states) {
                              // Turned into text during the call, so nothing here relies on the
                              // states list after the callback returns.
                              visited << boxText(picture, states);
                          });
        QCOMPARE(visited, boxes);
    }
};

QTEST_GUILESS_MAIN(TestPictureGrouping)
#include "TestPictureGrouping.moc"
