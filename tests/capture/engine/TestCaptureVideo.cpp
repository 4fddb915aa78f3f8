/*
 * Runs CaptureEngine on generated clips and checks the JPEG files it leaves: their names, their
 * number and what their pixels show. initTestCase makes one clip per video format for the whole
 * run, while init builds a new window, output folder, state, player and engine around the one
 * shared m_media. A test asks targetFor for the video's length, calls automaticCapture or
 * manualCapture, then compares frameFiles with the expected names and opens the frames. cleanup
 * fails a test that left a text in m_failures, so the tests don't check that themselves.
 */
#include "RecordingCaptureMessages.h"

#include "capture/engine/CaptureEngine.h"
#include "capture/engine/DisplayBox.h"
#include "capture/media/CapturePlayer.h"
#include "capture/media/MediaCommandInterpreter.h"
#include "capture/media/MovieModule.h"
#include "tests/capture/media/TestVideos.h"
#include "tests/support/RecordingUserMessages.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

// The whole capture cycle on real videos: FFmpeg behind the media commands, the
// display box copied and written as JPEG files whose pixels show the captured time.
class TestCaptureVideo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_videos.isValid());
        for (const TestVideos::Format &format : TestVideos::availableFormats()) {
            const QString path = m_videos.filePath("clip." + format.extension);
            QVERIFY2(!TestVideos::make(path, format).isEmpty(), qPrintable(path));
            m_clips.append(path);
        }
    }

    // Qt Test calls this before each data row as well, so the frame count and the output folder
    // start empty for every row.
    void init()
    {
        m_output = std::make_unique<QTemporaryDir>();
        QVERIFY(m_output->isValid());
        m_window = std::make_unique<QWidget>();
        m_window->resize(566, 306);
        // The window is the parent and deletes the box, which is why m_box is a plain pointer and
        // is valid only while m_window lives.
        m_box = new DisplayBox(m_window.get());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // The engine is built on this same object and counts into it. Tests therefore read
        // total_captured_frames here, and can still set FrameSize after init.
        m_state = ControlState();
        m_player = std::make_unique<CapturePlayer>(m_media);
        m_failures = RecordingUserMessages();
        m_engine = std::make_unique<CaptureEngine>(*m_player, *m_box, m_messages, m_failures,
                                                   m_state);
    }

    void cleanup()
    {
        // Holds for every test, including the one whose input is not a video: capturing must not
        // report anything through the user messages.
        QCOMPARE(m_failures.texts, QStringList());
        // The engine goes before the player and the window because it was built on the player and
        // on the box inside that window. m_media outlives them all, so "close all" clears what a
        // test left open before the next one starts.
        m_engine.reset();
        m_player.reset();
        QString reply;
        m_media.sendCommand(QStringLiteral("close all"), reply);
        m_window.reset();
        m_output.reset();
    }

    void framesShowTheirTimes_data()
    {
        QTest::addColumn<QString>("video");
        QTest::addColumn<CaptureMode>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qint64>>("times");

        for (const QString &clip : std::as_const(m_clips)) {
            const QByteArray format = QFileInfo(clip).suffix().toUtf8();
            // The seconds are typed out of order, but the expected times ascend because the files
            // are later listed by name.
            QTest::newRow(format + " seconds") << clip << CaptureMode::Seconds << "3,0,2,1"
                                               << QList<qint64>{0, 1000, 2000, 3000};
            // A step of 1 second over 4000 ms gives five frames, not four: both time 0 and the
            // very end are captured.
            QTest::newRow(format + " step") << clip << CaptureMode::Step << "1"
                                            << QList<qint64>{0, 1000, 2000, 3000, 4000};
            // Splitting into 3 frames puts the first at 0 and the last at the end, so the gap is
            // 4000 / (3 - 1) = 2000 ms.
            QTest::newRow(format + " split") << clip << CaptureMode::Split << "3"
                                             << QList<qint64>{0, 2000, 4000};
        }
    }

    void framesShowTheirTimes()
    {
        QFETCH(QString, video);
        QFETCH(CaptureMode, mode);
        QFETCH(QString, text);
        QFETCH(QList<qint64>, times);

        const CaptureTarget target = targetFor(video);
        // The expected times of the rows hold only for a clip of exactly 4 seconds, so a wrong
        // length is caught before capturing.
        QCOMPARE(target.lengthMs, 4000);
        m_engine->automaticCapture(mode, text, target);

        QVERIFY(m_messages.labels.isEmpty());
        QCOMPARE(m_state.total_captured_frames, qint32(times.size()));
        // Compares the complete listing, so a surplus file fails as well as a missing one.
        QCOMPARE(frameFiles(), namesFor(times, target));
        for (const qint64 time : times)
            verifyFrame(frameFileName(target.outputFolder, "Capture", time, target.lengthMs),
                        TestVideos::colourAt(time));
    }

    void manualCaptureAtThePreviewsPosition()
    {
        const CaptureTarget target = targetFor(m_clips.constFirst());
        // 2500 ms lies in the middle of second 2, the blue one, so a capture that slipped by a
        // whole second would show another colour.
        m_engine->manualCapture(2500, target);

        QCOMPARE(frameFiles(), QStringList{"Capture2500.jpg"});
        verifyFrame(m_output->filePath("Capture2500.jpg"), Qt::blue);
    }

    void pathsWithBlanks()
    {
        QVERIFY(QDir(m_output->path()).mkpath("my videos"));
        // Both the video's path and the output folder contain a blank. Media commands are sent as
        // one line of text, where an unquoted blank would split a path in two.
        const QString video = m_output->filePath("my videos/clip one.avi");
        QVERIFY(QFile::copy(m_clips.constFirst(), video));
        CaptureTarget target = targetFor(video);
        target.outputFolder = m_output->filePath("out frames");
        // The folder is created before capturing, as the target names a folder below the one init
        // made. frameFiles would not list it, so the frame is opened by its path.
        QVERIFY(QDir().mkpath(target.outputFolder));

        m_engine->automaticCapture(CaptureMode::Seconds, "2", target);

        verifyFrame(target.outputFolder + "/Capture2000.jpg", Qt::blue);
    }

    void notAVideoCopiesTheEmptyBox()
    {
        const QString notVideo = m_output->filePath("notes.avi");
        QFile file(notVideo);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("these are not frames");
        file.close();
        // The target is written by hand because there is no movie whose length targetFor could ask
        // for. With 4000 ms claimed, second 1 lies inside the length and the capture goes ahead.
        const CaptureTarget target{notVideo, m_output->path(), 4000};

        m_engine->automaticCapture(CaptureMode::Seconds, "1", target);

        QCOMPARE(m_state.total_captured_frames, qint32(1));
        // The frame is still written and counted. It shows the colour of a box without a movie.
        verifyFrame(m_output->filePath("Capture1000.jpg"), QColor(16, 0, 16));
    }

    void longVideoNamesPaddedToItsLength()
    {
        const QString video = m_output->filePath("long.avi");
        // Red, green and blue seconds, then white up to 95 seconds.
        const QStringList colours = TestVideos::colourNames() + QStringList(91, QStringLiteral("white"));
        // One colour name stands for one second: the four from colourNames and 91 more whites make
        // the 95 seconds checked below.
        QVERIFY(!TestVideos::make(video, TestVideos::availableFormats().constFirst(), colours).isEmpty());
        const CaptureTarget target = targetFor(video);
        QCOMPARE(target.lengthMs, 95000);

        m_engine->automaticCapture(CaptureMode::Seconds, "1,5,90", target);

        // 95000 has five digits, so 1000 is written as 01000. Names of equal width sort in the
        // order of their times.
        QCOMPARE(frameFiles(),
                 (QStringList{"Capture01000.jpg", "Capture05000.jpg", "Capture90000.jpg"}));
        verifyFrame(m_output->filePath("Capture01000.jpg"), Qt::green);
        verifyFrame(m_output->filePath("Capture90000.jpg"), Qt::white);
    }

    void h264WithBFramesGivesTheFrameFfmpegDecodesAtEveryTime()
    {
        // ffmpeg's default x264 settings: B-frames that other frames refer to and ones
        // nothing refers to, key frames 250 frames apart.
        const TestVideos::Format x264{QStringLiteral("mp4"), QStringLiteral("libx264"),
                                      {"-pix_fmt", "yuv420p"}};
        const QSize size(320, 240);
        const QString video = TestVideos::makePattern(m_videos.filePath("pattern.mp4"), x264, size);
        // makePattern answers with an empty path when the video could not be made, and the test is
        // then skipped, not failed.
        if (video.isEmpty())
            QSKIP("ffmpeg has no libx264");
        const QList<QImage> reference = TestVideos::ffmpegFrames(video, size);
        // 100 frames over 4000 ms give each frame a span of 40 ms, the divisor used for the
        // expected index below.
        QCOMPARE(reference.size(), 100);
        const CaptureTarget target = targetFor(video);
        QCOMPARE(target.lengthMs, 4000);
        // Frames must have the video's own size to be compared with the reference pictures pixel
        // by pixel. The 640 plays no part in this choice.
        m_state.FrameSize = {FrameSizeChoice::VideoSize, 640};

        // 61 times of every phase of the frames' 40 ms spans, forward in one pass, then
        // backward and scattered.
        m_engine->automaticCapture(CaptureMode::Split, "61", target);
        m_engine->automaticCapture(CaptureMode::Seconds, "3,1,2,0", target);
        // These two times sit at the edges of a span: 2519 is the last millisecond of frame 62
        // (2480 to 2519), and 1481 is one past the start of frame 37.
        m_engine->manualCapture(2519, target);
        m_engine->manualCapture(1481, target);

        const QStringList files = frameFiles();
        // Time 0 is among the split times.
        QCOMPARE(files.size(), 61 + 3 + 2);
        for (const QString &name : files) {
            // Drops the seven letters of "Capture" and reads the rest as the time. Leading zeros
            // don't matter to toLongLong.
            const qint64 time = QFileInfo(name).completeBaseName().mid(7).toLongLong();
            // Time 4000 would give index 100, one past the last frame, so it is held at 99.
            const int expected = int(std::min<qint64>(time / 40, 99));
            const QImage frame(m_output->filePath(name));
            QCOMPARE(frame.size(), size);
            // Two checks are needed: the frame must resemble the expected picture more than any
            // neighbour, and must also be close to it in absolute terms.
            QCOMPARE(TestVideos::mostAlike(frame, reference), expected);
            QVERIFY2(TestVideos::meanDifference(frame, reference[expected]) < 4,
                     qPrintable(name));
        }
    }

private:
    // The length as the wizard's preview reports it.
    CaptureTarget targetFor(const QString &video)
    {
        // A separate recorder, so what the preview reports does not reach m_failures and fail the
        // test in cleanup.
        RecordingUserMessages userMessages;
        MovieModule preview(m_media, userMessages);
        preview.setFileName(video);
        preview.openMovieWindow(m_window->winId(), "child");
        const qint32 lengthMs = preview.getLengthInMS();
        QString reply;
        // The preview uses the same m_media as the engine, so its movie is closed before the
        // target is handed on.
        m_media.sendCommand(QStringLiteral("close movie"), reply);
        return {video, m_output->path(), lengthMs};
    }

    QStringList frameFiles() const
    {
        return QDir(m_output->path()).entryList({"*.jpg"}, QDir::Files, QDir::Name);
    }

    // Keeps the order of the times. They must ascend to match frameFiles, which sorts by name.
    static QStringList namesFor(const QList<qint64> &times, const CaptureTarget &target)
    {
        QStringList names;
        for (const qint64 time : times)
            names.append(QFileInfo(frameFileName(target.outputFolder, "Capture", time,
                                                 target.lengthMs))
                             .fileName());
        return names;
    }

    static void verifyFrame(const QString &path, const QColor &expected)
    {
        const QImage frame(path);
        // Fits only frames written at the display size. A failure here leaves this helper alone,
        // and the calling test runs on, though it is marked as failed.
        QCOMPARE(frame.size(), DisplayBox::boxSize);
        const QColor centre = frame.pixelColor(frame.width() / 2, frame.height() / 2);
        // Captured frames are held to a tighter tolerance than the media tests use.
        constexpr int tolerance = 40;
        QVERIFY2(TestVideos::looksLike(centre, expected, tolerance),
                 qPrintable(QStringLiteral("%1 shows %2, expected %3")
                                .arg(path, centre.name(), expected.name())));
    }

    QTemporaryDir m_videos;
    QStringList m_clips;
    MediaCommandInterpreter m_media;
    RecordingCaptureMessages m_messages;
    std::unique_ptr<QTemporaryDir> m_output;
    std::unique_ptr<QWidget> m_window;
    DisplayBox *m_box = nullptr;
    ControlState m_state;
    std::unique_ptr<CapturePlayer> m_player;
    RecordingUserMessages m_failures;
    std::unique_ptr<CaptureEngine> m_engine;
};

QTEST_MAIN(TestCaptureVideo)
#include "TestCaptureVideo.moc"
