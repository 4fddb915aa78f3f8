/*
 * Has ffmpeg make short videos in a temporary directory, opens them with VideoDecoder and reads
 * the number of the shown frame back from the colour at the picture's centre. initTestCase makes
 * the ramp files that several later tests open, so it has to succeed first; the counter and x264
 * files are made by the first test or data row that needs them and then shared. Expected frame
 * numbers come from dividing the time by a frame's length, capped at the last frame.
 */
#include "TestVideos.h"

#include "capture/media/FileStamp.h"
#include "capture/media/FrameReadAhead.h"
#include "capture/media/VideoDecoder.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/log.h>
}

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

// The decoder on its own, with videos whose every frame shows its number: the frame
// handed out for a time is the one whose span covers it, whichever way the times come.
class TestVideoDecoder : public QObject
{
    Q_OBJECT

private:
    QString ramp(const QString &extension) const
    {
        return m_dir.filePath(QStringLiteral("ramp.") + extension);
    }

    // Gives -1 when the move fails, which no expected frame number equals, so a failed move shows
    // up as a mismatch. One pixel is enough because a ramp frame has a single colour all over.
    static int shownFrame(VideoDecoder &decoder, qint64 milliseconds)
    {
        if (!decoder.moveTo(milliseconds))
            return -1;
        return TestVideos::rampFrame(TestVideos::centreColour(decoder.currentImage(QSize(16, 12))));
    }

    // Null on failure, with the path and the decoder's message in the test log; callers have to
    // check the pointer.
    static std::unique_ptr<VideoDecoder> open(const QString &path)
    {
        QString error;
        auto decoder = VideoDecoder::open(path, error);
        if (!decoder)
            qWarning() << path << error;
        return decoder;
    }

    static QList<TestVideos::Format> allFormats()
    {
        return TestVideos::availableFormats() + TestVideos::streamFormats();
    }

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        for (const TestVideos::Format &format : TestVideos::availableFormats()) {
            QVERIFY(!TestVideos::makeRamp(ramp(format.extension), format).isEmpty());
            // With the first frame as the sole key frame, no later frame offers a place to start
            // decoding from.
            QCOMPARE(TestVideos::keyFrameCount(ramp(format.extension)), 1);
        }
        for (const TestVideos::Format &format : TestVideos::streamFormats())
            QVERIFY(!TestVideos::makeRamp(ramp(format.extension), format).isEmpty());
    }

    void framesCoverTheirSpans_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QList<qint64>>("times");

        // Small and large steps both ways: 99 to 100 crosses the edge of a span, 1550 to 1549 goes
        // back inside frame 15, 3000 to 250 goes far back, and 5000 lies past the end.
        const QList<qint64> times = {0, 99, 100, 1550, 1549, 1600, 2999, 3000, 250, 2050, 2150, 50, 5000};
        for (const TestVideos::Format &format : allFormats())
            QTest::newRow(qPrintable(format.extension)) << format.extension << times;
    }

    void framesCoverTheirSpans()
    {
        QFETCH(QString, extension);
        QFETCH(QList<qint64>, times);
        auto decoder = open(ramp(extension));
        QVERIFY(decoder);
        QCOMPARE(decoder->lengthMs(), qint64(3000));
        QCOMPARE(decoder->frameSize(), QSize(128, 96));
        for (const qint64 time : times) {
            // A ramp frame lasts 100 ms: 1549 gives 15, while 5000 gives 50 and is capped to 29,
            // the last frame.
            const int expected = int(std::min<qint64>(time / 100, TestVideos::RampFrames - 1));
            QCOMPARE(shownFrame(*decoder, time), expected);
        }
    }

    void everyForwardJumpLandsOnItsFrame_data()
    {
        QTest::addColumn<QString>("extension");
        for (const TestVideos::Format &format : allFormats())
            QTest::newRow(qPrintable(format.extension)) << format.extension;
    }

    void everyForwardJumpLandsOnItsFrame()
    {
        // Decoding forward may drop frames that nothing refers to on the way; none of
        // them may be the one asked for, from whichever frame the jump starts.
        QFETCH(QString, extension);
        auto decoder = open(ramp(extension));
        QVERIFY(decoder);
        // Covers the 435 ordered pairs of 30 frames. Each pair after the first begins with a move
        // back, since the pair before it ended on a later frame.
        for (int from = 0; from < TestVideos::RampFrames; ++from) {
            for (int to = from + 1; to < TestVideos::RampFrames; ++to) {
                QCOMPARE(shownFrame(*decoder, from * 100 + 50), from);
                QCOMPARE(shownFrame(*decoder, to * 100 + 50), to);
            }
        }
    }

    void programStreamFramesWithoutTimeStampsKeepTheirPlace_data()
    {
        QTest::addColumn<qint64>("time");
        QTest::addColumn<int>("frame");
        // Frames last 40 ms here, so frame 98 covers 3920 to 3959 and frame 99 starts at 3960. The
        // length itself, 4000, still has to give frame 99.
        QTest::newRow("second-to-last, its start") << qint64(3920) << 98;
        QTest::newRow("second-to-last, its middle") << qint64(3940) << 98;
        QTest::newRow("second-to-last, its end") << qint64(3959) << 98;
        QTest::newRow("last") << qint64(3960) << 99;
        QTest::newRow("the length") << qint64(4000) << 99;
    }

    void programStreamFramesWithoutTimeStampsKeepTheirPlace()
    {
        QFETCH(qint64, time);
        QFETCH(int, frame);
        const QString path = m_dir.filePath(QStringLiteral("counter.mpg"));
        // Each data row runs this function anew; the first to run makes the file and the others
        // reuse it, as does the next test, so either test can also run alone.
        if (!QFileInfo::exists(path))
            QVERIFY(!TestVideos::makeCounter(path, TestVideos::smallPackProgramStream()).isEmpty());
        auto decoder = open(path);
        QVERIFY(decoder);
        QVERIFY(decoder->moveTo(time));
        const QImage image = decoder->currentImage(QSize(16, 12));
        QCOMPARE(TestVideos::counterFrame(TestVideos::centreColour(image)), frame);
    }

    void programStreamShowsEveryFrameInItsSpan()
    {
        const QString path = m_dir.filePath(QStringLiteral("counter.mpg"));
        if (!QFileInfo::exists(path))
            QVERIFY(!TestVideos::makeCounter(path, TestVideos::smallPackProgramStream()).isEmpty());
        auto decoder = open(path);
        QVERIFY(decoder);
        // One decoder walks forward through the whole file, whereas the test above opens a new one
        // for each time.
        for (int frame = 0; frame < TestVideos::CounterFrames; ++frame) {
            const qint64 time = frame * TestVideos::CounterFrameMs + 20;
            QVERIFY(decoder->moveTo(time));
            const QColor shown = TestVideos::centreColour(decoder->currentImage(QSize(16, 12)));
            QCOMPARE(TestVideos::counterFrame(shown), frame);
        }
    }

    void reusedDecoderGivesTheFreshDecodersPictures()
    {
        // What lets a closed file's decoder serve the next open of the file.
        const QString path = ramp(QStringLiteral("mp4"));
        auto reused = open(path);
        QVERIFY(reused);
        // 700 and 720 fall into the same frame, 1999 to 0 returns to the start. Whatever the
        // reused decoder keeps from earlier moves must not show in its picture, so the comparison
        // is exact.
        for (const qint64 time : {2500, 700, 720, 1999, 0, 2999}) {
            auto fresh = open(path);
            QVERIFY(fresh && fresh->moveTo(time) && reused->moveTo(time));
            QCOMPARE(reused->currentImage(QSize(40, 30)), fresh->currentImage(QSize(40, 30)));
        }
    }

    void readAheadGivesTheFrameFfmpegDecodesAtEveryTime_data()
    {
        QTest::addColumn<QList<qint64>>("announced");
        QTest::addColumn<QList<qint64>>("asked");
        // How many of the asked times, from the first, the read-ahead serves; the
        // decoder itself serves the others.
        QTest::addColumn<int>("readAheadFrames");

        // Every 37 ms through four groups of pictures, each time falling on another
        // phase of the frames' 40 ms spans.
        QList<qint64> forward;
        // Gives 109 times, the last being 108 * 37 = 3996, inside the last frame.
        for (qint64 time = 0; time <= 4000; time += 37)
            forward.append(time);
        // The first 40 announced times, two that break the order, then the rest. From 3001 on the
        // decoder has to serve everything itself, even times that had been announced.
        QList<qint64> departing = forward.mid(0, 40);
        departing += {3001, 1234};
        departing += forward.mid(40);
        QTest::newRow("asked as announced") << forward << forward << 109;
        QTest::newRow("repeated, backward and past the end")
            << QList<qint64>{0, 0, 1500, 1500, 1499, 3960, 3999, 9000, 9000, 40}
            << QList<qint64>{0, 0, 1500, 1500, 1499, 3960, 3999, 9000, 9000, 40} << 10;
        QTest::newRow("a time not announced ends the read-ahead") << forward << departing << 40;
        // The decoder is destroyed while 79 announced times have never been asked for.
        QTest::newRow("left before the end") << forward << forward.mid(0, 30) << 30;
    }

    void readAheadGivesTheFrameFfmpegDecodesAtEveryTime()
    {
        QFETCH(QList<qint64>, announced);
        QFETCH(QList<qint64>, asked);
        QFETCH(int, readAheadFrames);
        // ffmpeg's default x264 settings but a key frame every second: B-frames that
        // other frames refer to and ones nothing refers to, four groups of pictures
        // decoded side by side.
        const QSize size(160, 120);
        const QString path = m_dir.filePath(QStringLiteral("groups.mp4"));
        const TestVideos::Format x264{QStringLiteral("mp4"), QStringLiteral("libx264"),
                                      {"-pix_fmt", "yuv420p", "-g", "25"}};
        if (!QFileInfo::exists(path) && TestVideos::makePattern(path, x264, size).isEmpty())
            QSKIP("ffmpeg has no libx264");
        QCOMPARE(TestVideos::keyFrameCount(path), 4);
        // Static, so that ffmpeg decodes the file once for all data rows. This holds only while
        // the rows share one file and one size.
        static const QList<QImage> reference = TestVideos::ffmpegFrames(path, size);
        QCOMPARE(reference.size(), 100);

        const FileStamp stamp = FileStamp::of(path);
        auto decoder = open(path);
        QVERIFY(decoder);
        decoder->readAhead(stamp, announced);
        for (qsizetype index = 0; index < asked.size(); ++index) {
            const qint64 time = asked.at(index);
            QVERIFY(decoder->moveTo(time));
            // A right picture alone would not show who decoded it, so the source is checked too:
            // read-ahead up to the row's count, the decoder itself from there on.
            QVERIFY2(decoder->currentFrameIsReadAhead() == (index < readAheadFrames),
                     qPrintable(QString::number(time)));
            const int expected = int(std::min<qint64>(time / 40, 99));
            const QImage frame = decoder->frameImage(size);
            // The nearest reference picture must be the expected one, which catches a neighbouring
            // frame; the bound of 4 out of 255 then catches a picture that is nearest and still
            // wrong.
            QCOMPARE(TestVideos::mostAlike(frame, reference), expected);
            QVERIFY2(TestVideos::meanDifference(frame, reference[expected]) < 4,
                     qPrintable(QString::number(time)));
        }
    }

    // An exception where a worker opens its decoder (or decodes) is thrown on the
    // caller's thread by the take of that worker's frame, and the read-ahead expects
    // nothing more; the other workers, waiting for room, end with it.
    void readAheadFailureIsThrownToTheCaller()
    {
        // The return type is spelled out because a body that only throws would be deduced as
        // returning void.
        auto cannotOpen = []() -> std::unique_ptr<VideoDecoder> {
            throw std::runtime_error("no decoder");
        };
        std::unique_ptr<AVFrame, void (*)(AVFrame *)> frame(av_frame_alloc(), [](AVFrame *f) {
            av_frame_free(&f);
        });
        QVERIFY(frame);
        FrameReadAhead readAhead({{0, 40, 80}, {1000, 1040}, {2000}}, 3, 1, cannotOpen);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, readAhead.take(0, frame.get()));
        // 40 was announced in the first group, yet after the failure it is answered as not
        // expected instead of throwing again.
        QCOMPARE(readAhead.take(40, frame.get()), FrameReadAhead::Answer::NotExpected);
    }

    void pictureHasTheAskedSize()
    {
        auto decoder = open(ramp(QStringLiteral("avi")));
        QVERIFY(decoder);
        // Before the first moveTo there is no current frame, hence no picture.
        QVERIFY(decoder->currentImage(QSize(10, 10)).isNull());
        QVERIFY(decoder->moveTo(0));
        // Neither size has the video's 4:3 shape, and one is larger and one smaller than its
        // 128x96: the size must come out exactly as asked.
        QCOMPARE(decoder->currentImage(QSize(137, 118)).size(), QSize(137, 118));
        QCOMPARE(decoder->currentImage(QSize(9, 8)).size(), QSize(9, 8));
        QVERIFY(decoder->currentImage(QSize(0, 8)).isNull());
    }

    void logLevelTheHostSetsOutlivesLaterOpens()
    {
        QVERIFY(open(ramp(QStringLiteral("avi"))));
        const int hostLevel = av_log_get_level();
        av_log_set_level(AV_LOG_FATAL);
        // The result is stored and the host's level restored before anything is checked, because a
        // failing QVERIFY returns at once and would leave the changed level to later tests.
        const bool reopened = bool(open(ramp(QStringLiteral("avi"))));
        const int levelAfter = av_log_get_level();
        av_log_set_level(hostLevel);
        QVERIFY(reopened);
        QCOMPARE(levelAfter, AV_LOG_FATAL);
    }

    void fileWithoutVideoDoesNotOpen()
    {
        // The name says AVI but the content is plain text, so the extension alone must not make
        // the open succeed.
        const QString path = TestVideos::makeNonVideo(m_dir.filePath(QStringLiteral("text.avi")));
        QVERIFY(!path.isEmpty());
        QString error;
        QVERIFY(!VideoDecoder::open(path, error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestVideoDecoder)
#include "TestVideoDecoder.moc"
