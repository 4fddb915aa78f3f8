/*
 * Checks how NameFiltersFromBars turns descriptions and patterns separated by bars into a list of
 * Qt name filters, one table row per input string.
 */
#include "libraries/FileTypeFilter.h"

#include <QTest>

class TestFileTypeFilter : public QObject
{
    Q_OBJECT

private slots:
    void barsBecomeNameFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("nameFilters");
        // The parenthesis in a description gives way to the real patterns, with blanks for
        // semicolons: (*.mof) before *.mof;*.xml becomes (*.mof *.xml).
        QTest::newRow("built-in")
            << "Αρχείο Οντότητας (*.mof)|*.mof;*.xml|Αρχείο Οντότητας (*.mof)|*.mof|Αρχείο Οντότητας xml (*.xml)|*.xml"
            << QStringList({"Αρχείο Οντότητας (*.mof *.xml)", "Αρχείο Οντότητας (*.mof)",
                            "Αρχείο Οντότητας xml (*.xml)"});
        QTest::newRow("english")
            << "Entity files (*.mof;*.xml)|*.mof;*.xml|MOF entity files (*.mof)|*.mof"
            << QStringList({"Entity files (*.mof *.xml)", "MOF entity files (*.mof)"});
        QTest::newRow("without parentheses") << "Entities|*.xml" << QStringList({"Entities (*.xml)"});
        // Parts are taken in pairs, so a last description without a partner is dropped.
        QTest::newRow("description without patterns") << "Entities|*.xml|Other" << QStringList({"Entities (*.xml)"});
        QTest::newRow("empty patterns") << "Entities|" << QStringList();
        QTest::newRow("empty") << "" << QStringList();
        // A text without a bar has no patterns and gives no filter.
        QTest::newRow("missing key") << "{unknown}" << QStringList();
    }
    void barsBecomeNameFilters()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, nameFilters);
        QCOMPARE(NameFiltersFromBars(filter), nameFilters);
    }
};

QTEST_GUILESS_MAIN(TestFileTypeFilter)
#include "TestFileTypeFilter.moc"
