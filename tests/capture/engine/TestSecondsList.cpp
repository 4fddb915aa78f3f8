/*
 * Checks the functions behind the typed list of seconds. CountListEntries and secondsListEntries
 * both split at commas and ignore empty parts, without looking at whether an entry is a number.
 * remove_duplicate_list_entries then shortens a list in place, keeping the last of equal entries,
 * and calls an optional function on each pass.
 */
#include "capture/engine/SecondsList.h"

#include <QTest>

class TestSecondsList : public QObject
{
    Q_OBJECT

private slots:
    void countsEntries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("entries");

        QTest::newRow("empty") << "" << 0;
        QTest::newRow("one") << "90" << 1;
        QTest::newRow("three") << "1,5,90" << 3;
        QTest::newRow("empty part between") << "1,,5" << 2;
        QTest::newRow("commas only") << ",,," << 0;
        QTest::newRow("commas round") << ",7," << 1;
        // Only commas separate, so "1 5" counts as a single entry. Whether it is a valid second is
        // not decided here.
        QTest::newRow("blank belongs to the entry") << "1 5" << 1;
    }

    void countsEntries()
    {
        QFETCH(QString, text);
        QFETCH(int, entries);
        QCOMPARE(CountListEntries(text), entries);
    }

    void splitsIntoNonEmptyParts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("entries");

        QTest::newRow("in typed order") << "5,1,90" << QStringList{"5", "1", "90"};
        QTest::newRow("empty parts skipped") << ",1,,5," << QStringList{"1", "5"};
        QTest::newRow("commas only") << ",," << QStringList{};
    }

    void splitsIntoNonEmptyParts()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, entries);
        QCOMPARE(secondsListEntries(text), entries);
    }

    void removesDuplicates_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QStringList>("expected");

        // The first 5 has an equal entry further on and is removed, while the last 5 stays. The
        // result is therefore 1,5 and not 5,1.
        QTest::newRow("earlier of two removed") << QStringList{"5", "1", "5"}
                                                << QStringList{"1", "5"};
        QTest::newRow("distinct kept in order") << QStringList{"3", "1", "2"}
                                                << QStringList{"3", "1", "2"};
        // The first entry is removed twice, because after each removal the next equal one moves
        // into its place.
        QTest::newRow("three equal leave one") << QStringList{"1", "1", "1"}
                                                          << QStringList{"1"};
        QTest::newRow("two pairs") << QStringList{"2", "2", "3", "3"} << QStringList{"2", "3"};
        // "a" equals the later "A" and goes, so the spelling of the last one survives.
        QTest::newRow("case ignored") << QStringList{"a", "b", "A"} << QStringList{"b", "A"};
        // Entries are compared as text, not as numbers, so both spellings of five remain.
        QTest::newRow("same value, other text") << QStringList{"05", "5"}
                                                << QStringList{"05", "5"};
        QTest::newRow("empty list") << QStringList{} << QStringList{};
    }

    void removesDuplicates()
    {
        QFETCH(QStringList, list);
        QFETCH(QStringList, expected);
        remove_duplicate_list_entries(list);
        QCOMPARE(list, expected);
    }

    void letsMessagesThroughOnEveryPass()
    {
        // Visits 0 (removes), 0 again, 1 and 2 (past the shortened end).
        QStringList list{"5", "1", "5"};
        int passes = 0;
        remove_duplicate_list_entries(list, [&] { ++passes; });
        // Removing an entry repeats the same index, so three entries and one removal make four
        // passes.
        QCOMPARE(passes, 4);
    }
};

QTEST_GUILESS_MAIN(TestSecondsList)
#include "TestSecondsList.moc"
