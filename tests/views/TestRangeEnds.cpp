/*
 * Checks how FitRangeEnds shortens two numbers to share one line, and the full text that
 * FullRangeText gives for the same kind of range. Each data row sets two numbers, a separator and
 * a width, and names the exact texts and flags expected back. Widths come from the fixed-pitch
 * advance function below, so no font or GUI application is needed.
 */
#include "views/RangeEnds.h"

#include <QTest>

Q_DECLARE_METATYPE(RangeEnds)

namespace {

// Six pixels a character and a gap of three: a 57-pixel band holds nine characters
// of the two ends together.
constexpr int CharacterWidth = 6;
constexpr int Gap = 3;

int advance(const QString &text)
{
    return int(text.size()) * CharacterWidth;
}

} // namespace

// How a range's two ends are shortened to share one line of a state cell's band.
class TestRangeEnds : public QObject
{
    Q_OBJECT

private slots:
    void endsShareTheLine_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("width");
        QTest::addColumn<RangeEnds>("shown");
        QTest::newRow("short ends as they are")
            << 0.0 << 25.0 << "." << 57 << RangeEnds{"0", "25", false, false};
        // "3.225" and "6.25" make 5 + 4 = 9 characters, exactly the room of (57 - 3) / 6, so a
        // full line still counts as fitting.
        QTest::newRow("nine characters fit")
            << 3.225 << 6.25 << "." << 57 << RangeEnds{"3.225", "6.25", false, false};
        QTest::newRow("eleven do not")
            << 3.225 << 6.2512 << "." << 57 << RangeEnds{"3.23", "6.25", true, false};
        // Both ends get the same number of significant digits: three give 5 + 4 = 9 characters,
        // while four would give "0.3333" and "3.433", which is 11.
        QTest::newRow("thirds to three digits")
            << 1.0 / 3 << 3.0 + 13.0 / 30 << "." << 57 << RangeEnds{"0.333", "3.43", true, false};
        QTest::newRow("the user's separator")
            << 1.0 / 3 << 3.0 + 13.0 / 30 << "," << 57 << RangeEnds{"0,333", "3,43", true, false};
        QTest::newRow("a wider band keeps more digits")
            << 1.0 / 3 << 3.0 + 13.0 / 30 << "." << 93
            << RangeEnds{"0.333333", "3.43333", true, false};
        QTest::newRow("a negative start")
            << -1.0 / 3 << 0.0 << "." << 57 << RangeEnds{"-0.33333", "0", true, false};
        QTest::newRow("a large end loses its decimals")
            << 0.5 << 123456.7 << "." << 57 << RangeEnds{"0.5", "123457", true, false};
        QTest::newRow("to scientific notation")
            << 10000.0 << 250000.0 << "." << 57 << RangeEnds{"1E4", "2.5E5", true, false};
        // Each end needs seven characters even with one digit, 14 in all against nine, so the
        // halves flag is set as well.
        QTest::newRow("not even one digit fits: halves")
            << -1e-300 << -3e-300 << "." << 57 << RangeEnds{"-1E-300", "-3E-300", true, true};
    }
    void endsShareTheLine()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(QString, separator);
        QFETCH(int, width);
        QFETCH(RangeEnds, shown);
        const RangeEnds fitted = FitRangeEnds(start, end, separator, width, Gap, advance);
        QCOMPARE(fitted.start, shown.start);
        QCOMPARE(fitted.end, shown.end);
        QCOMPARE(fitted.shortened, shown.shortened);
        QCOMPARE(fitted.halves, shown.halves);
    }

    void hintHoldsTheFullRange()
    {
        // The hint keeps ten significant digits for each end and uses the user's separator in
        // both.
        QCOMPARE(FullRangeText(1.0 / 3, 3.0 + 13.0 / 30, QStringLiteral(",")),
                 QStringLiteral("0,3333333333 – 3,433333333"));
    }
};

QTEST_GUILESS_MAIN(TestRangeEnds)
#include "TestRangeEnds.moc"
