/*
 * Checks the record that holds the wizard's settings and its count of captured frames. The tests
 * cover its starting values, how the count behaves at the 16-bit and 32-bit limits, and that
 * controlState gives each thread a record of its own.
 */
#include "capture/engine/ControlState.h"

#include <QTest>

#include <thread>

class TestControlState : public QObject
{
    Q_OBJECT

private slots:
    void startsWithTheDefaults()
    {
        const ControlState state;
        QVERIFY(state.input_file_video.isEmpty());
        QVERIFY(state.output_folder_video.isEmpty());
        QCOMPARE(state.application_terminated_by_finish, false);
        QCOMPARE(state.total_captured_frames, qint32(0));
        QVERIFY(state.application_language.isEmpty());
        QCOMPARE(state.FramePrefix, QStringLiteral("Capture"));
        QCOMPARE(state.FrameQuality, qint16(90));
        QVERIFY(state.FinishTextTemplate.isEmpty());
        QVERIFY(state.SecondsHintTemplate.isEmpty());
        QVERIFY(state.QualityTextTemplate.isEmpty());
    }

    void countGoesPastThe16BitRange()
    {
        // The Finish page counts 40,001 files after such a run; the count must agree.
        ControlState state;
        // 32767 is the largest signed 16-bit value, so a counter of that width would fail on the
        // next step.
        state.total_captured_frames = 32767;
        state.countCapturedFrame();
        QCOMPARE(state.total_captured_frames, qint32(32768));
        state.total_captured_frames = 40000;
        state.countCapturedFrame();
        QCOMPARE(state.total_captured_frames, qint32(40001));
    }

    void countStopsAtTheLargest32BitValue()
    {
        ControlState state;
        state.total_captured_frames = 2147483646;
        state.countCapturedFrame();
        QCOMPARE(state.total_captured_frames, qint32(2147483647));
        // At the limit the count stays where it is. One more addition would overflow a signed
        // integer, which C++ leaves undefined.
        state.countCapturedFrame();
        QCOMPARE(state.total_captured_frames, qint32(2147483647));
    }

    void oneRecordPerThread()
    {
        controlState().output_folder_video = QStringLiteral("frames");
        QCOMPARE(&controlState(), &controlState());

        // The starting text tells a thread that read an empty folder from one that never read at
        // all.
        QString otherThreadsFolder = QStringLiteral("not read");
        std::thread other([&] { otherThreadsFolder = controlState().output_folder_video; });
        // Joining first makes the other thread's write to the local string visible here and free
        // of a race.
        other.join();
        QVERIFY(otherThreadsFolder.isEmpty());
        QCOMPARE(controlState().output_folder_video, QStringLiteral("frames"));
    }
};

QTEST_GUILESS_MAIN(TestControlState)
#include "TestControlState.moc"
