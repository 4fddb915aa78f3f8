/*
 * Checks how fmt fills a template: each %x takes the next value in order, and a percent sign
 * before another character is dropped while the character stays. Each data row gives a template,
 * its values and the text expected from them.
 */
#include "capture/engine/Fmt.h"

#include <QTest>

class TestFmt : public QObject
{
    Q_OBJECT

private slots:
    void fills_data()
    {
        QTest::addColumn<QString>("textTemplate");
        QTest::addColumn<QList<qint64>>("values");
        QTest::addColumn<QString>("expected");

        QTest::newRow("quality caption") << "Quality: %x%%" << QList<qint64>{90} << "Quality: 90%";
        QTest::newRow("unknown code keeps its character") << "%y" << QList<qint64>{} << "y";
        QTest::newRow("percent at the end dropped") << "100%" << QList<qint64>{} << "100";
        QTest::newRow("values in order") << "%x and %x" << QList<qint64>{3, 4} << "3 and 4";
        QTest::newRow("no placeholder unchanged") << "Finished" << QList<qint64>{8} << "Finished";
        QTest::newRow("empty template") << "" << QList<qint64>{8} << "";
        // The two percent signs are read as one pair and give a plain %, so the x after them is
        // ordinary text and the value 1 goes unused.
        QTest::newRow("escaped percent before x") << "%%x" << QList<qint64>{1} << "%x";
        QTest::newRow("upper-case X is not a placeholder") << "%X" << QList<qint64>{1} << "X";
        // With one value for two places, the first takes 7 and the second becomes empty, without
        // an error.
        QTest::newRow("missing value is empty") << "[%x|%x]" << QList<qint64>{7} << "[7|]";
        QTest::newRow("length twice") << "0 to %x (%x s)" << QList<qint64>{95, 95}
                                      << "0 to 95 (95 s)";
    }

    void fills()
    {
        QFETCH(QString, textTemplate);
        QFETCH(QList<qint64>, values);
        QFETCH(QString, expected);
        QCOMPARE(fmt(textTemplate, values), expected);
    }
};

QTEST_GUILESS_MAIN(TestFmt)
#include "TestFmt.moc"
