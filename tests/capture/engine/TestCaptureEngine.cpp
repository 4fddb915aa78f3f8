/*
 * Runs the capture engine on a recording device and checks what a run leaves behind: device
 * commands, JPEG files, signals and the shared state. init builds the sender, player, box and
 * engine anew before a test, and cleanup takes them down after it. A test changes m_state and
 * m_target first and then starts a capture, which returns only when the run is over, so the
 * results can be compared at once. What has to happen in the middle of a run is done in slots
 * connected to the engine's signals.
 */
#include "JpegFileHeader.h"
#include "RecordingCaptureMessages.h"
#include "tests/capture/RecordingMediaSender.h"

#include "capture/engine/CaptureEngine.h"
#include "capture/engine/DisplayBox.h"
#include "capture/engine/FrameJpeg.h"
#include "capture/media/CapturePlayer.h"
#include "tests/support/RecordingUserMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

// Lets the enum travel in a QVariant, which QSignalSpy and the test tables' typed columns rely on.
Q_DECLARE_METATYPE(FrameSizeChoice)

namespace {

// Sorted by name, so the expected lists stand in name order whatever order the frames were written
// in.
QStringList jpegFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
}

// Keeps the order in which the commands were sent, repeated seeks included.
QStringList seekCommands(const QStringList &commands)
{
    return commands.filter(QStringLiteral("seek VideoCapture to "));
}

// Takes the first argument of each emission, so the signal spied on needs at least one that
// converts to int.
QList<int> intsOf(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &arguments : spy)
        values.append(arguments.at(0).toInt());
    return values;
}

// Annex K's luminance DC entry 16 scaled by quality 37: 5000 / 37 = 135, 16 × 135 / 100.
int quantisationDcAt37()
{
    // Both divisions drop their fractions: 16 × 135 + 50 = 2210, which gives 22.
    return (16 * (5000 / 37) + 50) / 100;
}

// JPEG is lossy, so each channel may be up to 7 away from the background's 16, 0, 16.
bool isBoxBackground(const QColor &colour)
{
    return qAbs(colour.red() - 16) < 8 && colour.green() < 8 && qAbs(colour.blue() - 16) < 8;
}

using ReadAheads = QList<QPair<QString, QList<qint64>>>;

// Writes the pictures as the engine does, except that the one of the file name given
// throws on its writer thread.
FrameWriter::SaveFrame failingFor(const QString &fileName)
{
    // The name is captured by value because the function outlives this call. An empty name matches
    // no frame's file, so then nothing throws.
    return [fileName](const QString &path, const QImage &picture, bool replace, int quality) {
        if (QFileInfo(path).fileName() == fileName)
            throw std::runtime_error("The disk was taken away.");
        return SaveFrameJpeg(path, picture, replace, quality);
    };
}

} // namespace

class TestCaptureEngine : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again for each row of its table, so no
    // commands, files or counts carry over between rows.
    void init()
    {
        // The device shows nothing, so the box copies its own background.
        m_sender = std::make_unique<RecordingMediaSender>();
        m_sender->videoWindowSize = DisplayBox::boxSize;
        m_player = std::make_unique<CapturePlayer>(*m_sender);
        m_output = std::make_unique<QTemporaryDir>();
        QVERIFY(m_output->isValid());
        m_window = std::make_unique<QWidget>();
        // The window owns the box as its Qt parent, so the plain pointer is not deleted here.
        m_box = new DisplayBox(m_window.get());
        m_messages = RecordingCaptureMessages();
        m_failures = RecordingUserMessages();
        m_state = ControlState();
        // The engine works on m_state itself, so a test can still change the settings after this
        // and read the frame count from it.
        m_engine = std::make_unique<CaptureEngine>(*m_player, *m_box, m_messages, m_failures,
                                                   m_state);
        // 95000 has five digits, which sets the padding of the file names: second 1 becomes
        // Capture01000.jpg.
        m_target = {m_output->filePath(QStringLiteral("clip.avi")), m_output->path(), 95000};
    }

    // Runs after each test as well, so a failure told without being expected fails a test that
    // never looks at m_failures.
    void cleanup()
    {
        QCOMPARE(m_failures.texts, m_expectedFailures);
        // Emptied so that the next test again expects no failure unless it says so.
        m_expectedFailures.clear();
        // The engine goes first because it was built on the box, player and sender; the player
        // likewise goes before its sender.
        m_engine.reset();
        m_window.reset();
        m_player.reset();
        m_sender.reset();
        m_output.reset();
    }

    void refusedInputStartsNothing()
    {
        // A step of 00 is zero and is refused before the device gets a single command.
        m_engine->automaticCapture(CaptureMode::Step, QStringLiteral("00"), m_target);

        QCOMPARE(m_messages.labels, QStringList{"Label6"});
        QVERIFY(m_sender->commands.isEmpty());
        QCOMPARE(m_state.total_captured_frames, qint32(0));
        QVERIFY(jpegFiles(m_output->path()).isEmpty());
    }

    void secondsRunWritesTheFramesInListOrder()
    {
        QSignalSpy started(m_engine.get(), &CaptureEngine::progressStarted);
        QSignalSpy progress(m_engine.get(), &CaptureEngine::progressChanged);
        QSignalSpy seconds(m_engine.get(), &CaptureEngine::captureSecondChanged);
        QSignalSpy finished(m_engine.get(), &CaptureEngine::runFinished);

        // The earlier of the two fives is dropped, which leaves 90, 1, 5. The list is not sorted,
        // so the device has to seek backwards.
        m_engine->automaticCapture(CaptureMode::Seconds, QStringLiteral("90,5,1,5"), m_target);

        QVERIFY(m_messages.labels.isEmpty());
        QCOMPARE(seekCommands(m_sender->commands),
                 (QStringList{"seek VideoCapture to 90000", "seek VideoCapture to 1000",
                              "seek VideoCapture to 5000"}));
        QCOMPARE(jpegFiles(m_output->path()),
                 (QStringList{"Capture01000.jpg", "Capture05000.jpg", "Capture90000.jpg"}));
        QCOMPARE(m_state.total_captured_frames, qint32(3));
        // The progress maximum is the index of the last of the three frames, so the values 0, 1, 2
        // end on it.
        QCOMPARE(intsOf(started), QList<int>{2});
        QCOMPARE(intsOf(progress), (QList<int>{0, 1, 2}));
        QCOMPARE(intsOf(seconds), (QList<int>{90, 1, 5}));
        QCOMPARE(finished.size(), 1);
        // runFinished carries true for an automatic run; a manual capture passes false.
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        // The times the device is sought to, in the run's order, then none at its end.
        QCOMPARE(m_sender->readAheads, (ReadAheads{{"VideoCapture", {90000, 1000, 5000}},
                                                   {"VideoCapture", {}}}));
    }

    void splitTimesBeyondTheEndSeekToTheEnd()
    {
        // Six frames of a 14 ms video: spacing 2, remainder 4, so the loop writes eight
        // frames, the last two past the end; there the video shows its last frame.
        m_target.lengthMs = 14;
        m_engine->automaticCapture(CaptureMode::Split, QStringLiteral("6"), m_target);

        QCOMPARE(seekCommands(m_sender->commands),
                 (QStringList{"seek VideoCapture to 0", "seek VideoCapture to 3",
                              "seek VideoCapture to 6", "seek VideoCapture to 9",
                              "seek VideoCapture to 12", "seek VideoCapture to 14",
                              "seek VideoCapture to 14", "seek VideoCapture to 14"}));
        // The names keep the planned times 16 and 18, although the seeks stop at 14. Otherwise the
        // last three frames would share one file.
        QCOMPARE(jpegFiles(m_output->path()),
                 (QStringList{"Capture00.jpg", "Capture03.jpg", "Capture06.jpg", "Capture09.jpg",
                              "Capture12.jpg", "Capture14.jpg", "Capture16.jpg", "Capture18.jpg"}));
        // The device decodes ahead the times it is sought to, the end's repeated.
        QCOMPARE(m_sender->readAheads,
                 (ReadAheads{{"VideoCapture", {0, 3, 6, 9, 12, 14, 14, 14}}, {"VideoCapture", {}}}));
    }

    // The recording device's frame is 640 by 480, so a long side of 200 gives a height of 480 ×
    // 200 / 640 = 150.
    void framesAtVideoSizeAreTheDecodedFramesAtTheChosenSize_data()
    {
        QTest::addColumn<FrameSizeChoice>("choice");
        QTest::addColumn<QSize>("size");
        QTest::newRow("video size") << FrameSizeChoice::VideoSize << QSize(640, 480);
        QTest::newRow("long side 200") << FrameSizeChoice::LongSide << QSize(200, 150);
    }

    void framesAtVideoSizeAreTheDecodedFramesAtTheChosenSize()
    {
        QFETCH(FrameSizeChoice, choice);
        QFETCH(QSize, size);
        // The 200 counts only for the long side choice; the video size row expects 640 by 480 in
        // spite of it.
        m_state.FrameSize = {choice, 200};
        m_state.FrameQuality = 37;
        m_engine->automaticCapture(CaptureMode::Seconds, QStringLiteral("1,2"), m_target);

        // One request per frame, already at the final size, so the device does the scaling.
        const QString request = QStringLiteral("VideoCapture %1x%2").arg(size.width()).arg(size.height());
        QCOMPARE(m_sender->frameRequests, (QStringList{request, request}));
        for (const char *name : {"Capture01000.jpg", "Capture02000.jpg"}) {
            const QString path = m_output->filePath(QLatin1String(name));
            const QImage frame(path);
            QCOMPARE(frame.size(), size);
            // A copy of the box would show its background here, so another colour in the middle
            // tells that the picture came from the device.
            QVERIFY(!isBoxBackground(frame.pixelColor(size.width() / 2, size.height() / 2)));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const JpegFileHeader header = readJpegFileHeader(file.readAll());
            QCOMPARE(header.lumaQuantisationDc, quantisationDcAt37());
        }
    }

    // m_state keeps its default frame size here, under which the picture is copied from the box
    // and not requested from the device.
    void framesAtDisplaySizeAskTheDeviceForNoFrame()
    {
        m_engine->automaticCapture(CaptureMode::Seconds, QStringLiteral("1"), m_target);
        QVERIFY(m_sender->frameRequests.isEmpty());
        QCOMPARE(QImage(m_output->filePath(QStringLiteral("Capture01000.jpg"))).size(),
                 DisplayBox::boxSize);
    }

    void framesAreCopiesOfTheBox()
    {
        m_engine->automaticCapture(CaptureMode::Seconds, QStringLiteral("1"), m_target);

        const QString path = m_output->filePath(QStringLiteral("Capture01000.jpg"));
        const QImage frame(path);
        QCOMPARE(frame.size(), DisplayBox::boxSize);
        QVERIFY(isBoxBackground(frame.pixelColor(68, 59)));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const JpegFileHeader header = readJpegFileHeader(file.readAll());
        QCOMPARE(QSize(header.width, header.height), DisplayBox::boxSize);
        // Equal factors for the three components mean that the colour is stored at full
        // resolution, without chroma subsampling.
        QCOMPARE(header.sampling, (QList<QPair<int, int>>{{1, 1}, {1, 1}, {1, 1}}));
        QCOMPARE(header.startOfFrame, 0xC0);
        // The state's quality of 90 scales the standard table's 16 to 3.
        QCOMPARE(header.lumaQuantisationDc, 3);
    }

    void oneFrameReopensPlacesAndPauses()
    {
        // The position 2500 has to lie within the length, whose five digits also set the width of
        // the file name.
        m_target.lengthMs = 10000;
        m_engine->manualCapture(2500, m_target);

        const QStringList &commands = m_sender->commands;
        // The device's window is opened as a child of the box, so the box's window id has to
        // appear in the open command.
        const QString window = QString::number(m_box->winId());
        const QStringList expectedInOrder{
            "Alias VideoCapture parent " + window,
            "seek VideoCapture to 2500",
            "put VideoCapture window at 0 0 9 8",
            "put VideoCapture window at 0 0 137 118",
            "pause VideoCapture wait",
            "close VideoCapture",
        };
        qsizetype from = 0;
        for (const QString &expected : expectedInOrder) {
            // The search goes on from the last match, so the order is checked while other commands
            // may stand in between.
            while (from < commands.size() && !commands.at(from).contains(expected))
                ++from;
            // Running off the end means that the text is missing or came too early; the message
            // names it.
            QVERIFY2(from < commands.size(), qPrintable(expected));
        }
    }

    void runsEndWithTheirClosingCommands_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<QStringList>("tail");
        // The cycle closes the device at the end and once more after it; the manual
        // capture's handler closes it again.
        QTest::newRow("automatic") << true
                                   << QStringList{"pause VideoCapture wait", "close VideoCapture",
                                                  "close VideoCapture"};
        QTest::newRow("manual") << false
                                << QStringList{"pause VideoCapture wait", "close VideoCapture",
                                               "close VideoCapture", "close VideoCapture"};
    }

    void runsEndWithTheirClosingCommands()
    {
        QFETCH(bool, automatic);
        QFETCH(QStringList, tail);
        if (automatic)
            m_engine->automaticCapture(CaptureMode::Seconds, QStringLiteral("1"), m_target);
        else
            m_engine->manualCapture(2500, m_target);
        // Compares as many of the last commands as the row lists, so the commands before them do
        // not matter here.
        QCOMPARE(m_sender->commands.mid(m_sender->commands.size() - tail.size()), tail);
    }

    void stopEndsAnAutomaticRunAfterTheCurrentFrame()
    {
        QSignalSpy finished(m_engine.get(), &CaptureEngine::runFinished);
        int frames = 0;
        // The slot runs inside automaticCapture, so the stop is requested in the middle of the
        // run, at the second frame's progress.
        connect(m_engine.get(), &CaptureEngine::progressChanged, this, [&] {
            QVERIFY(m_engine->isRunning());
            if (++frames == 2)
                m_engine->requestStop();
        });

        // A step of 10 s on 95 s plans ten frames, from 0 to 90 s.
        m_engine->automaticCapture(CaptureMode::Step, QStringLiteral("10"), m_target);

        // The frame in progress when the stop is requested is still written, hence two files and
        // not one.
        QCOMPARE(jpegFiles(m_output->path()), (QStringList{"Capture00000.jpg", "Capture10000.jpg"}));
        QCOMPARE(m_state.total_captured_frames, qint32(2));
        QCOMPARE(finished.size(), 1);
        QVERIFY(!m_engine->isRunning());
        QCOMPARE(m_sender->commands.constLast(), QStringLiteral("close VideoCapture"));
        // The whole run's times are handed over at its start, though it stops early.
        QCOMPARE(m_sender->readAheads,
                 (ReadAheads{{"VideoCapture",
                              {0, 10000, 20000, 30000, 40000, 50000, 60000, 70000, 80000, 90000}},
                             {"VideoCapture", {}}}));

        // The next run is not stopped by the earlier request.
        m_engine->automaticCapture(CaptureMode::Seconds, QStringLiteral("20,30"), m_target);
        // The count goes on across runs: 2 + 2. The slot is still connected, but its own counter
        // has passed 2 and asks for no further stop.
        QCOMPARE(m_state.total_captured_frames, qint32(4));
    }

    // A manual capture announces no progress range and no second, yet still emits runFinished so
    // that listeners learn of its end.
    void manualCaptureTouchesNeitherProgressNorSlider()
    {
        QSignalSpy started(m_engine.get(), &CaptureEngine::progressStarted);
        QSignalSpy seconds(m_engine.get(), &CaptureEngine::captureSecondChanged);
        QSignalSpy finished(m_engine.get(), &CaptureEngine::runFinished);
        m_target.lengthMs = 10000;

        m_engine->manualCapture(2500, m_target);

        QCOMPARE(jpegFiles(m_output->path()), QStringList{"Capture02500.jpg"});
        QCOMPARE(m_state.total_captured_frames, qint32(1));
        QVERIFY(started.isEmpty());
        QVERIFY(seconds.isEmpty());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        // One frame has nothing to decode ahead; the end of the run still ends it.
        QCOMPARE(m_sender->readAheads, (ReadAheads{{"VideoCapture", {}}}));
    }

    void secondRunReplacesTheFilesAndCountsAgain()
    {
        m_target.lengthMs = 10000;
        // Three gaps share 10000 ms: 3333 each with 1 left over, which the first gap takes, so the
        // second frame is at 3334.
        m_engine->automaticCapture(CaptureMode::Split, QStringLiteral("4"), m_target);
        const QString damaged = m_output->filePath(QStringLiteral("Capture03334.jpg"));
        QFile file(damaged);
        // Seven bytes that are no JPEG replace the frame, so it can only load again if the second
        // run writes over it.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("damaged");
        file.close();

        m_engine->automaticCapture(CaptureMode::Split, QStringLiteral("4"), m_target);

        // The count is not reset between runs: four frames from each.
        QCOMPARE(m_state.total_captured_frames, qint32(8));
        QCOMPARE(jpegFiles(m_output->path()),
                 (QStringList{"Capture00000.jpg", "Capture03334.jpg", "Capture06667.jpg",
                              "Capture10000.jpg"}));
        // An unreadable file would give a null image with an empty size.
        QCOMPARE(QImage(damaged).size(), DisplayBox::boxSize);
        const QList<qint64> times{0, 3334, 6667, 10000};
        QCOMPARE(m_sender->readAheads, (ReadAheads{{"VideoCapture", times}, {"VideoCapture", {}},
                                                   {"VideoCapture", times}, {"VideoCapture", {}}}));
    }

    void failedWritesStillCount()
    {
        // The folder does not exist and the engine does not create it, so none of the frames can
        // be saved.
        m_target.outputFolder = m_output->filePath(QStringLiteral("missing"));
        m_engine->automaticCapture(CaptureMode::Step, QStringLiteral("30"), m_target);

        // A step of 30 s on 95 s gives 0, 30, 60 and 90 s. cleanup also checks that no failure was
        // told, so a picture that cannot be saved is not treated like an exception.
        QCOMPARE(m_state.total_captured_frames, qint32(4));
        QVERIFY(!QFileInfo::exists(m_target.outputFolder));
    }

    void usesThePrefixAndQualityOfTheState()
    {
        // The prefix ends in a blank, which has to survive into the file name.
        m_state.FramePrefix = QStringLiteral("my frame ");
        // Quality 1 scales by 5000 / 1 percent: 16 × 5000 / 100 = 800, held to 255, the largest
        // entry of a baseline table.
        m_state.FrameQuality = 0;
        m_engine->automaticCapture(CaptureMode::Seconds, QStringLiteral("7"), m_target);

        QCOMPARE(jpegFiles(m_output->path()), QStringList{"my frame 07000.jpg"});
        QFile file(m_output->filePath(QStringLiteral("my frame 07000.jpg")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Quality 0 is written as 1, which scales the standard table's 16 to 255.
        QCOMPARE(readJpegFileHeader(file.readAll()).lumaQuantisationDc, 255);
    }

    // An exception on a writer thread or on the run's own ends the run as every run
    // ends, the frames before it written, and is told once; the next run starts afresh.
    void failureEndsTheRunAsEveryRunEndsAndIsTold_data()
    {
        // The first row throws while a picture is saved, the second while the device delivers one.
        QTest::addColumn<bool>("onWriterThread");
        QTest::addColumn<QString>("told");
        QTest::newRow("writing the second frame") << true << "The disk was taken away.";
        QTest::newRow("decoding a frame") << false << "Out of memory";
    }

    void failureEndsTheRunAsEveryRunEndsAndIsTold()
    {
        QFETCH(bool, onWriterThread);
        QFETCH(QString, told);
        // Set before the run so that cleanup accepts this one failure.
        m_expectedFailures = {told};
        // Replaces the engine from init, since the function that saves the pictures can only be
        // given at construction. In the second row the empty name lets every picture be saved.
        m_engine = std::make_unique<CaptureEngine>(*m_player, *m_box, m_messages, m_failures,
                                                   m_state, failingFor(onWriterThread ? "Capture02000.jpg" : QString()));
        // Frames at the video's size are decoded on the run's thread.
        m_state.FrameSize = {FrameSizeChoice::VideoSize, 200};
        m_sender->frameImageRunsOutOfMemory = !onWriterThread;
        QSignalSpy finished(m_engine.get(), &CaptureEngine::runFinished);

        m_engine->automaticCapture(CaptureMode::Seconds, QStringLiteral("1,2,3,4,5,6,7,8"),
                                   m_target);

        // Exactly one text, though several frames were still to come when the run failed.
        QCOMPARE(m_failures.texts, QStringList{told});
        QCOMPARE(finished.size(), 1);
        QVERIFY(!m_engine->isRunning());
        // Even after a failure the box is back at its parking position.
        QCOMPARE(m_box->x(), 1000);
        QCOMPARE(m_sender->commands.mid(m_sender->commands.size() - 2),
                 (QStringList{"close VideoCapture", "close VideoCapture"}));
        QCOMPARE(m_sender->readAheads.constLast(), (QPair<QString, QList<qint64>>{"VideoCapture", {}}));
        const QStringList written = jpegFiles(m_output->path());
        // When the second picture's saving throws, the first is still written. When decoding
        // throws, it does so at the first frame and leaves no file.
        QCOMPARE(written.contains("Capture01000.jpg"), onWriterThread);
        QVERIFY(!written.contains("Capture02000.jpg"));

        // The same engine runs again: the device delivers pictures once more, and Capture09000.jpg
        // is not the name that throws.
        m_sender->frameImageRunsOutOfMemory = false;
        m_engine->automaticCapture(CaptureMode::Seconds, QStringLiteral("9"), m_target);
        // Still the single text from the first run, so the old failure is not told a second time.
        QCOMPARE(m_failures.texts, QStringList{told});
        QVERIFY(jpegFiles(m_output->path()).contains("Capture09000.jpg"));
    }

    void boxStandsInFrontDuringTheRunAndIsParkedAfter()
    {
        // No position the run is expected to use, so the comparison fails if the signal never
        // comes.
        int leftDuringRun = -1;
        // The position is read during the run because the box has already been moved away when
        // automaticCapture returns.
        connect(m_engine.get(), &CaptureEngine::captureSecondChanged, this,
                [&] { leftDuringRun = m_box->x(); });

        // The box waits hidden until a run shows it.
        m_box->hide();
        m_engine->automaticCapture(CaptureMode::Seconds, QStringLiteral("1"), m_target);

        QCOMPARE(leftDuringRun, 394);
        QCOMPARE(m_box->x(), 1000);
        // The box is parked by moving it and not by hiding it.
        QVERIFY(!m_box->isHidden());
    }

private:
    // Members are destroyed in reverse order, so even without cleanup the engine goes before what
    // it was built on.
    std::unique_ptr<QTemporaryDir> m_output;
    std::unique_ptr<RecordingMediaSender> m_sender;
    std::unique_ptr<CapturePlayer> m_player;
    // The box stands on a window, as on the wizard's.
    std::unique_ptr<QWidget> m_window;
    // Owned by m_window and valid only between init and cleanup.
    DisplayBox *m_box = nullptr;
    // init assigns empty recorders here, so labels and failures start from none in each test.
    RecordingCaptureMessages m_messages;
    RecordingUserMessages m_failures;
    // What cleanup expects the run to have told of failures.
    QStringList m_expectedFailures;
    // Shared with the engine, which reads the frame size, prefix and quality from it and adds to
    // its frame count.
    ControlState m_state;
    std::unique_ptr<CaptureEngine> m_engine;
    // The video, output folder and length in ms; tests adjust it before they start a capture.
    CaptureTarget m_target;
};

// The tests create widgets, so this main has to set up a full application object, not just a core
// one.
QTEST_MAIN(TestCaptureEngine)
#include "TestCaptureEngine.moc"
