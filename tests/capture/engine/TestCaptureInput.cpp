/*
 * Checks how typed text becomes a capture plan, without a device or a window.
 * checkAutomaticCapture takes the mode, the text and the video's length in ms and gives either a
 * refusal with its message or the frames with their times and progress values. The tables go
 * through refusals, accepted times and progress in turn. The remaining tests cover the manual plan
 * of one frame and the file name made from a frame's time.
 */
#include "capture/engine/CaptureInput.h"

#include <QTest>

#include <algorithm>

namespace {

// Keeps the plan's order and its duplicates, so a comparison covers both.
QList<qint64> timesOf(const CapturePlan &plan)
{
    QList<qint64> times;
    for (const PlannedFrame &frame : plan.frames)
        times.append(frame.timeMs);
    return times;
}

QList<int> progressOf(const CapturePlan &plan)
{
    QList<int> values;
    for (const PlannedFrame &frame : plan.frames)
        values.append(frame.progressValue);
    return values;
}

// The columns every table of an automatic capture's input starts with.
void addInputColumns()
{
    // The rows stream their values in column order, so a table calls this first and adds its own
    // columns afterwards.
    QTest::addColumn<CaptureMode>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("lengthMs");
}

} // namespace

class TestCaptureInput : public QObject
{
    Q_OBJECT

private slots:
    void refusesWithItsMessage_data()
    {
        addInputColumns();
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("message");

        // Stores the label's name and text as strings, so the test compares contents and not
        // addresses.
        const auto row = [](const char *name, CaptureMode mode, const char *text, qint32 lengthMs,
                            const MessageLabel &label) {
            QTest::newRow(name) << mode << QString::fromUtf8(text) << lengthMs
                                << QString::fromUtf8(label.name)
                                << QString::fromUtf8(label.englishText);
        };
        using M = CaptureMode;
        namespace R = CaptureRefusal;
        row("seconds empty", M::Seconds, "", 95000, R::SecondsEmpty);
        // Commas alone leave no part to read, so the text counts as empty and not as malformed.
        row("seconds commas only", M::Seconds, ",,", 95000, R::SecondsEmpty);
        row("seconds semicolon", M::Seconds, "1;5", 95000, R::SecondsNotCommaSeparated);
        row("seconds blank", M::Seconds, " ", 95000, R::SecondsNotCommaSeparated);
        // Blanks are not trimmed, not even after a comma.
        row("seconds blank inside", M::Seconds, "1, 5", 95000, R::SecondsNotCommaSeparated);
        row("seconds minus", M::Seconds, "-1", 95000, R::SecondsNotCommaSeparated);
        // The Arabic-Indic three is a digit in Unicode, yet it is refused like any other foreign
        // character.
        row("seconds other script digit", M::Seconds, "\u0663", 95000,
            R::SecondsNotCommaSeparated);
        row("second one past the length", M::Seconds, "96", 95000, R::SecondBeyondLength);
        // 95900 ms hold 95 whole seconds, so 96 is refused. One bad second refuses the whole list,
        // though 1 alone would do.
        row("second past a fraction longer", M::Seconds, "1,96", 95900, R::SecondBeyondLength);
        // The number fits no 64-bit integer and must count as too late, not wrap round or pass for
        // a malformed one.
        row("second beyond 64 bits", M::Seconds, "99999999999999999999999", 95000,
            R::SecondBeyondLength);
        row("step empty", M::Step, "", 3400, R::StepEmpty);
        row("step 0", M::Step, "0", 3400, R::StepZero);
        // Zero is recognised by value, however many digits it is written with.
        row("step 00", M::Step, "00", 3400, R::StepZero);
        row("step 000", M::Step, "000", 3400, R::StepZero);
        row("step 5a", M::Step, "5a", 3400, R::StepNotInteger);
        row("step decimal", M::Step, "1.5", 3400, R::StepNotInteger);
        row("step blank", M::Step, " 1", 3400, R::StepNotInteger);
        row("split empty", M::Split, "", 10000, R::SplitEmpty);
        row("split letter", M::Split, "x", 10000, R::SplitNotInteger);
        row("split 0", M::Split, "0", 10000, R::SplitZero);
        // The limit is the length in ms itself: 10000 frames are accepted on 10000 ms, 10001 are
        // not.
        row("split beyond the length in ms", M::Split, "10001", 10000, R::SplitTooBig);
    }

    void refusesWithItsMessage()
    {
        QFETCH(CaptureMode, mode);
        QFETCH(QString, text);
        QFETCH(qint32, lengthMs);
        QFETCH(QString, label);
        QFETCH(QString, message);

        const CaptureCheck check = checkAutomaticCapture(mode, text, lengthMs);
        // Has to come first, because the next lines read through refusal, which is null for
        // accepted input.
        QVERIFY(check.refusal);
        QCOMPARE(QString::fromUtf8(check.refusal->name), label);
        QCOMPARE(QString::fromUtf8(check.refusal->englishText), message);
        // A refused input leaves no frames that a caller could run by mistake.
        QVERIFY(check.plan.frames.isEmpty());
    }

    void acceptsWithItsTimes_data()
    {
        addInputColumns();
        QTest::addColumn<QList<qint64>>("times");

        using M = CaptureMode;
        using T = QList<qint64>;
        QTest::newRow("seconds in typed order") << M::Seconds << "1,5,90" << 95000
                                                << T{1000, 5000, 90000};
        // The last 5 stays and the first goes, so the order becomes 1, 5.
        QTest::newRow("seconds earlier duplicate removed") << M::Seconds << "5,1,5" << 95000
                                                           << T{1000, 5000};
        QTest::newRow("seconds empty part skipped") << M::Seconds << "1,,5" << 95000
                                                    << T{1000, 5000};
        QTest::newRow("second equal to the length") << M::Seconds << "95" << 95900 << T{95000};
        QTest::newRow("second 0") << M::Seconds << "0" << 95000 << T{0};
        // Duplicates are told by their text, so 05 and 5 both stay and give the same time twice.
        QTest::newRow("same second written twice") << M::Seconds << "05,5" << 95000
                                                   << T{5000, 5000};
        // 3400 ms hold three whole seconds, so the last step is at 3000.
        QTest::newRow("step 1 on 3.4 s") << M::Step << "1" << 3400 << T{0, 1000, 2000, 3000};
        QTest::newRow("step 2 ends on the length") << M::Step << "2" << 10000
                                                   << T{0, 2000, 4000, 6000, 8000, 10000};
        // The frame at 0 is planned even if the first step already lies past the end.
        QTest::newRow("step beyond the length") << M::Step << "5" << 3400 << T{0};
        QTest::newRow("step 001") << M::Step << "001" << 2000 << T{0, 1000, 2000};
        QTest::newRow("step shorter than a second") << M::Step << "1" << 900 << T{0};
        // A single frame has no gap to divide the length by, so it stands at 0.
        QTest::newRow("split 1") << M::Split << "1" << 10000 << T{0};
        QTest::newRow("split 2") << M::Split << "2" << 10000 << T{0, 10000};
        // 10000 over three gaps is 3333 with 1 left over, and the first gap takes it: 3334, 6667,
        // 10000.
        QTest::newRow("split 4 spreads the remainder") << M::Split << "4" << 10000
                                                       << T{0, 3334, 6667, 10000};
        // 14 over five gaps is 2 with 4 left over, so four gaps of 3 reach 12 and gaps of 2
        // follow. The sixth frame is at 14, and 16 and 18 still come after it.
        QTest::newRow("split close to the length runs past it")
            << M::Split << "6" << 14 << T{0, 3, 6, 9, 12, 14, 16, 18};
    }

    void acceptsWithItsTimes()
    {
        QFETCH(CaptureMode, mode);
        QFETCH(QString, text);
        QFETCH(qint32, lengthMs);
        QFETCH(QList<qint64>, times);

        const CaptureCheck check = checkAutomaticCapture(mode, text, lengthMs);
        QVERIFY(!check.refusal);
        QVERIFY(check.plan.automatic());
        QCOMPARE(timesOf(check.plan), times);
    }

    // The largest count accepted: 10000 over 9999 gaps is 1 with 1 left over. The first gap is 2
    // and the others 1, so the frame of index n stands at n + 1 ms, and the last, index 10000, at
    // 10001.
    void splitAsManyFramesAsMilliseconds()
    {
        const CaptureCheck check = checkAutomaticCapture(CaptureMode::Split, "10000", 10000);
        QVERIFY(!check.refusal);
        QCOMPARE(check.plan.frames.size(), 10001);
        QCOMPARE(check.plan.frames.constLast().timeMs, 10001);
    }

    void progress_data()
    {
        addInputColumns();
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QList<int>>("values");

        using M = CaptureMode;
        // The maximum is the last index, so three frames run from 0 to 2.
        QTest::newRow("seconds by index") << M::Seconds << "1,5,90" << 95000 << 2
                                          << QList<int>{0, 1, 2};
        // By index a single frame would give 0 of 0; it is planned as 1 of 1 instead.
        QTest::newRow("single second fills the bar") << M::Seconds << "7" << 95000 << 1
                                                     << QList<int>{1};
        // The maximum is the 3 whole seconds of the video; the value stops at 2 and does not reach
        // it.
        QTest::newRow("step grows while below the maximum") << M::Step << "1" << 3400 << 3
                                                            << QList<int>{1, 2, 2, 2};
        QTest::newRow("step under a second") << M::Step << "1" << 900 << 0 << QList<int>{0};
        // The maximum is the number typed, so the two extra frames stay at 6.
        QTest::newRow("split by one up to the count") << M::Split << "6" << 14 << 6
                                                      << QList<int>{1, 2, 3, 4, 5, 6, 6, 6};
    }

    void progress()
    {
        QFETCH(CaptureMode, mode);
        QFETCH(QString, text);
        QFETCH(qint32, lengthMs);
        QFETCH(int, maximum);
        QFETCH(QList<int>, values);

        const CapturePlan plan = checkAutomaticCapture(mode, text, lengthMs).plan;
        QCOMPARE(plan.progressMaximum, maximum);
        QCOMPARE(progressOf(plan), values);
    }

    void duplicateRemovalLetsMessagesThrough()
    {
        int passes = 0;
        // The callback has to be called at least once while the list with its duplicate is worked
        // through; how often is left open.
        checkAutomaticCapture(CaptureMode::Seconds, "5,1,5", 95000, [&] { ++passes; });
        QVERIFY(passes > 0);
    }

    // The position is taken as it is, in ms, and the plan is marked as not automatic.
    void manualFrameAtThePosition()
    {
        const CapturePlan plan = CaptureManually(2500);
        QVERIFY(!plan.automatic());
        QCOMPARE(timesOf(plan), QList<qint64>{2500});
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<qint64>("timeMs");
        QTest::addColumn<qint32>("lengthMs");
        QTest::addColumn<QString>("name");

        // 95000 has five digits, so 5000 gets one leading zero.
        QTest::newRow("padded to the length's digits") << "out" << "Capture" << qint64(5000)
                                                       << 95000 << "out/Capture05000.jpg";
        QTest::newRow("split frame") << "out" << "Capture" << qint64(3334) << 10000
                                     << "out/Capture03334.jpg";
        QTest::newRow("time 0") << "out" << "Capture" << qint64(0) << 95000
                                << "out/Capture00000.jpg";
        // A time past the length, as a split can plan: 14 asks for two digits and 16 already has
        // them.
        QTest::newRow("longer digits kept whole") << "out" << "F" << qint64(16) << 14
                                                  << "out/F16.jpg";
        QTest::newRow("blanks and dots kept") << "my frames" << "a b." << qint64(1000) << 4000
                                              << "my frames/a b.1000.jpg";
    }

    void fileNames()
    {
        QFETCH(QString, folder);
        QFETCH(QString, prefix);
        QFETCH(qint64, timeMs);
        QFETCH(qint32, lengthMs);
        QFETCH(QString, name);
        // Only the name is put together here; the folders in the table need not exist.
        QCOMPARE(frameFileName(folder, prefix, timeMs, lengthMs), name);
    }
};

// Text and numbers need no window, so this main creates only a core application and runs without a
// display.
QTEST_GUILESS_MAIN(TestCaptureInput)
#include "TestCaptureInput.moc"
