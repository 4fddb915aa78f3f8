/*
 * Sends textual media commands to an interpreter and compares the result code, the reply and the
 * error text with expected values. The clips are generated once into a temporary directory, while
 * the interpreter and the parent widget are made anew for each test function and data row. The
 * frame tests open a clip in a child window of that widget, seek, pause, and then read the colour
 * at the centre of a grab. Colour stands for time: a standard clip runs 4000 ms and changes colour
 * each second, through red, green, blue and white, so a wrong frame shows as a wrong colour.
 */
#include "TestVideos.h"

#include "capture/media/MediaCommandInterpreter.h"
#include "capture/media/MediaErrors.h"

#include <QDir>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

// The descriptions the platform gives for the results these commands produce.
const QHash<int, QString> ExpectedErrorTexts{
    {0, "The specified command was carried out."},
    {259, "The driver cannot recognize the specified command parameter."},
    {261, "The driver cannot recognize the specified command."},
    {263, "The specified device is not open or is not recognized by MCI."},
    {267, "No command was specified."},
    {270, "The specified integer is invalid for this command."},
    {273, "The specified command requires a parameter. Please supply one."},
    {275, "Cannot find the specified file. Make sure the path and filename are correct."},
    {279, "The device name \"all\" is not allowed for this command."},
    {282, "The specified parameter is out of range for the specified command."},
    {289, "The specified alias is already being used in this application. Use a unique alias."},
    {290, "The specified parameter value is unknown."},
    {292, "No device name was specified."},
    {293, "The specified time format is invalid."},
    {294, "A closing quotation mark is missing from the parameter value. Please supply one."},
    {296, "The specified file cannot be played on the specified MCI device. The file may be "
          "corrupt, or not in the correct format."},
    {346, "There is no display window."},
};

} // namespace

// The interpreter against real videos: the command grammar and its results, the
// frames it draws into the parent window, and its modes and positions.
class TestMediaCommandInterpreter : public QObject
{
    Q_OBJECT

private:
    // The clip of each format is written here by initTestCase and afterwards just read. Tests that
    // overwrite a video use file names of their own, so the shared clips stay as they were made.
    QString video(const QString &extension) const
    {
        return m_dir.filePath(QStringLiteral("clip.") + extension);
    }

    // Sends the commands in order and fails the test on the first one that fails.
    void sendAll(const QStringList &commands)
    {
        // The failing command and its error text go into the message. QVERIFY2 returns from the
        // function, so the commands after the failing one are not sent.
        for (const QString &command : commands) {
            QString reply;
            const int result = m_media->sendCommand(command, reply);
            QVERIFY2(result == 0, qPrintable(command + " -> " + m_media->errorText(result)));
        }
    }

    // The result code is dropped on purpose: callers compare the text. A command that fails here
    // shows up as an empty text, because the interpreter clears the reply on failure, which the
    // rows of commandsAnswer check.
    QString reply(const QString &command)
    {
        QString text;
        m_media->sendCommand(command, text);
        return text;
    }

    // Opens the clip as alias "clip" in the parent window at the window's size.
    void openInParent(const QString &path)
    {
        // The path is quoted because some callers pass one with blanks. The size 0 0 0 0 stands
        // for the parent's whole area, so the video fills the 137 by 118 widget and its centre is
        // the centre of the grab.
        sendAll({QStringLiteral("open \"%1\" type mpegvideo alias clip parent %2 style child")
                     .arg(path)
                     .arg(m_parent->winId()),
                 QStringLiteral("put clip window at 0 0 0 0"),
                 QStringLiteral("window clip state show")});
    }

    // Grabbing the parent also renders its child widgets, so this sees the video window in place.
    // With no video shown, the centre would have the dark background set in init.
    QColor shownColour() { return TestVideos::centreColour(m_parent->grab().toImage()); }

    // Holds every generated file; QTemporaryDir removes the directory with its contents when the
    // test object is destroyed.
    QTemporaryDir m_dir;
    QList<TestVideos::Format> m_formats;
    // Replaced for every data row. Device ids and aliases therefore start afresh, and the row that
    // expects the id "1" from its open relies on that.
    std::unique_ptr<MediaCommandInterpreter> m_media;
    std::unique_ptr<QWidget> m_parent;

private slots:
    void initTestCase()
    {
        // Runs once before the tests. A failure here makes Qt Test skip the test functions, so
        // they can take the files for granted.
        QVERIFY(m_dir.isValid());
        m_formats = TestVideos::availableFormats();
        for (const TestVideos::Format &format : m_formats) {
            QVERIFY(!TestVideos::make(video(format.extension), format).isEmpty());
            // With a single key frame, each later frame can be decoded only by going through the
            // frames before it. A seek that merely jumps to the nearest key frame would show red
            // and be caught by the colour checks.
            QCOMPARE(TestVideos::keyFrameCount(video(format.extension)), 1);
        }
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("with blank")));
        QVERIFY(!TestVideos::make(m_dir.filePath(QStringLiteral("with blank/clip two.avi")),
                                  m_formats.first())
                     .isEmpty());
        // Has a video's extension but no video in it, for the test that opening must fail on the
        // content and not on the name.
        QVERIFY(!TestVideos::makeNonVideo(m_dir.filePath(QStringLiteral("notes.avi"))).isEmpty());
    }

    void init()
    {
        m_media = std::make_unique<MediaCommandInterpreter>();
        m_parent = std::make_unique<QWidget>();
        // A dark colour unlike those of the clips, so that an area the video does not cover is not
        // taken for a frame.
        m_parent->setStyleSheet(QStringLiteral("background: rgb(16, 0, 16)"));
        m_parent->resize(137, 118);
        m_parent->show();
    }

    void cleanup()
    {
        // The interpreter goes first, while the parent of its video windows still exists. Deleting
        // the parent first would delete its child widgets, as Qt does, while their devices are
        // still open.
        m_media.reset();
        m_parent.reset();
    }

    // In the commands, %1 stands for the path of the avi clip and %2 for the parent's window id;
    // commandsAnswer fills them in. The result and reply columns belong to the last command of the
    // list, so the earlier ones are there just to bring the device into the wanted state.
    void commandsAnswer_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("reply");

        // Opens without a parent, so these devices have no window to show or hide. The row "no
        // window without parent" depends on that.
        const QString open = QStringLiteral("open %1 type mpegvideo alias clip");
        QTest::newRow("open answers the device id") << QStringList{open} << 0 << "1";
        QTest::newRow("length in ms") << QStringList{open, "set clip time format ms", "status clip length"} << 0 << "4000";
        QTest::newRow("keywords ignore case") << QStringList{open, "STATUS Clip LENGTH"} << 0 << "4000";
        QTest::newRow("new device is stopped") << QStringList{open, "status clip mode"} << 0 << "stopped";
        QTest::newRow("position with wait") << QStringList{open, "status clip position wait"} << 0 << "0";
        QTest::newRow("seek sets position") << QStringList{open, "seek clip to 2500", "status clip position"} << 0 << "2500";
        QTest::newRow("seek to start") << QStringList{open, "seek clip to 2500", "seek clip to start", "status clip position"} << 0 << "0";
        // The length itself is a valid target: 4000 succeeds here, while 4001 is out of range in
        // the row "seek past the end".
        QTest::newRow("seek to the end") << QStringList{open, "seek clip to 4000", "status clip position"} << 0 << "4000";
        QTest::newRow("pause mode") << QStringList{open, "pause clip wait", "status clip mode"} << 0 << "paused";
        // What a seek does to the mode depends on the mode before it: a paused device stays
        // paused, but a playing one ends up stopped, as the row "seek ends playing" checks.
        QTest::newRow("seek keeps pause") << QStringList{open, "pause clip", "seek clip to 5", "status clip mode"} << 0 << "paused";
        QTest::newRow("stop mode") << QStringList{open, "pause clip", "stop clip", "status clip mode"} << 0 << "stopped";
        QTest::newRow("play from") << QStringList{open, "play clip from 1000", "status clip mode"} << 0 << "playing";
        QTest::newRow("seek ends playing") << QStringList{open, "play clip", "seek clip to 1000", "status clip mode"} << 0 << "stopped";
        // Playing from the end is no error: the command answers 0, yet with nothing left to play
        // the mode remains stopped.
        QTest::newRow("play at the end stays stopped") << QStringList{open, "seek clip to 4000", "play clip", "status clip mode"} << 0 << "stopped";
        QTest::newRow("milliseconds format") << QStringList{open, "set clip time format milliseconds"} << 0 << "";
        QTest::newRow("audio off") << QStringList{open, "set clip audio all off"} << 0 << "";
        QTest::newRow("alias ignores case") << QStringList{"open %1 alias Clip", "status CLIP length"} << 0 << "4000";
        // Without an alias the file name itself names the device in later commands.
        QTest::newRow("file name as device") << QStringList{"open %1", "status %1 length"} << 0 << "4000";
        // MovieModule's open command ends with such a blank, so the parser has to accept it.
        QTest::newRow("trailing blank") << QStringList{"open \"%1\" type mpegvideo alias clip style child "} << 0 << "1";

        QTest::newRow("empty command") << QStringList{""} << int(MediaError::MissingCommandString) << "";
        QTest::newRow("no device") << QStringList{"play"} << int(MediaError::MissingDeviceName) << "";
        QTest::newRow("unknown command") << QStringList{open, "rewind clip"} << int(MediaError::UnrecognizedCommand) << "";
        QTest::newRow("unknown device") << QStringList{"status movie length"} << int(MediaError::InvalidDeviceName) << "";
        QTest::newRow("closed device") << QStringList{open, "close clip", "status clip mode"} << int(MediaError::InvalidDeviceName) << "";
        QTest::newRow("close all closes every device")
            << QStringList{open, "open %1 alias other", "close all", "status other mode"} << int(MediaError::InvalidDeviceName) << "";
        // The word "all" stands for every device in a close command, as the row above uses it. In
        // other commands it gets an error of its own, not the one for an unknown device.
        QTest::newRow("all only for close") << QStringList{open, "play all"} << int(MediaError::CannotUseAll) << "";
        QTest::newRow("unknown keyword") << QStringList{open, "status clip volume"} << int(MediaError::UnrecognizedKeyword) << "";
        QTest::newRow("status without item") << QStringList{open, "status clip"} << int(MediaError::MissingParameter) << "";
        QTest::newRow("seek without target") << QStringList{open, "seek clip"} << int(MediaError::MissingParameter) << "";
        // The whole word must be a number: "1x" is refused and not read as 1.
        QTest::newRow("seek not a number") << QStringList{open, "seek clip to 1x"} << int(MediaError::BadInteger) << "";
        QTest::newRow("seek past the end") << QStringList{open, "seek clip to 4001"} << int(MediaError::OutOfRange) << "";
        QTest::newRow("play from past the end") << QStringList{open, "play clip from 4001"} << int(MediaError::OutOfRange) << "";
        QTest::newRow("frames format") << QStringList{open, "set clip time format frames"} << int(MediaError::BadTimeFormat) << "";
        QTest::newRow("put needs four numbers") << QStringList{open, "put clip window at 1 2"} << int(MediaError::MissingParameter) << "";
        // A minus sign makes the number invalid (270), so a negative time does not reach the range
        // check that answers 282.
        QTest::newRow("seek to a negative time") << QStringList{open, "seek clip to -5"} << int(MediaError::BadInteger) << "";
        // The width does not fit into 32 bits and must be refused, not cut down to some other
        // size. This row opens with a parent, so a missing window cannot be the cause of the
        // error.
        QTest::newRow("put beyond any window size") << QStringList{"open %1 alias clip parent %2", "put clip window at 0 0 99999999999 10"} << int(MediaError::OutOfRange) << "";
        QTest::newRow("window state unknown") << QStringList{open, "window clip state maximize"} << int(MediaError::BadConstant) << "";
        QTest::newRow("no window without parent") << QStringList{open, "window clip state show"} << int(MediaError::NoWindow) << "";
        QTest::newRow("duplicate alias") << QStringList{open, open} << int(MediaError::DuplicateAlias) << "";
        QTest::newRow("unknown device type") << QStringList{"open %1 type sequencer alias clip"} << int(MediaError::InvalidDeviceName) << "";
        // Nothing stands between "type" and the next keyword, which makes the command invalid.
        // CapturePlayer has to leave out the word "type" when it knows no device type for a file.
        QTest::newRow("empty device type") << QStringList{"open %1 type  Alias VideoCapture parent 0 Style 1073741824"} << int(MediaError::UnrecognizedKeyword) << "";
        // Three quotes follow the path: the first two are a doubled quote and count as one
        // character of the name, the third closes it. The interpreter thus looks for a file whose
        // name ends in a quote, and there is none.
        QTest::newRow("doubled quote is not the end") << QStringList{"open \"%1\"\"\" alias clip"} << int(MediaError::FileNotFound) << "";
        // Here just two quotes follow the path. They are read as one character of the name, so the
        // rest of the command is still inside the quotes and the closing one is missing.
        QTest::newRow("doubled quote at the end") << QStringList{"open \"%1\"\" alias clip"} << int(MediaError::NoClosingQuote) << "";
        QTest::newRow("no closing quote") << QStringList{"open \"%1 alias clip"} << int(MediaError::NoClosingQuote) << "";
        QTest::newRow("missing file") << QStringList{"open %1.none alias clip"} << int(MediaError::FileNotFound) << "";
        // A number that belongs to no window of this process: the open must fail and not fall back
        // to a device without a parent.
        QTest::newRow("unknown parent window") << QStringList{"open %1 alias clip parent 999999999"} << int(MediaError::NoWindow) << "";
    }

    void commandsAnswer()
    {
        QFETCH(QStringList, commands);
        QFETCH(int, result);
        QFETCH(QString, reply);
        const QString path = video(QStringLiteral("avi"));
        int lastResult = -1;
        // The start values match no row, so a result or reply that is never written fails the
        // test. The reply variable is also reused between commands: after an open it holds the
        // device id, and a row expecting "" proves that the next command cleared it.
        QString lastReply = QStringLiteral("unset");
        // QString::replace changes the string in place, so each command is copied before its
        // placeholders are filled in.
        for (const QString &command : commands)
            lastResult = m_media->sendCommand(
                QString(command).replace("%1", path).replace("%2", QString::number(m_parent->winId())),
                lastReply);
        QCOMPARE(lastResult, result);
        QCOMPARE(lastReply, reply);
        // Checked first because value() gives an empty string for a missing key. A new row with
        // another result code needs an entry in ExpectedErrorTexts.
        QVERIFY2(ExpectedErrorTexts.contains(result), qPrintable(QString::number(result)));
        QCOMPARE(m_media->errorText(result), ExpectedErrorTexts.value(result));
    }

    void unknownResultsHaveTheUnknownText()
    {
        QCOMPARE(m_media->errorText(12345), QStringLiteral("Unknown error."));
    }

    void fileThatIsNoVideoFailsToOpen()
    {
        QString reply;
        const QString path = m_dir.filePath(QStringLiteral("notes.avi"));
        QCOMPARE(m_media->sendCommand(QStringLiteral("open %1 alias movie").arg(path), reply),
                 int(MediaError::InvalidFile));
        // The failed open must not leave its alias behind: the name is as unknown as if it had
        // never been used.
        QCOMPARE(m_media->sendCommand(QStringLiteral("status movie length"), reply),
                 int(MediaError::InvalidDeviceName));
        QCOMPARE(reply, QString());
    }

    void pathWithBlanksOpensQuoted()
    {
        const QString path = m_dir.filePath(QStringLiteral("with blank/clip two.avi"));
        openInParent(path);
        QCOMPARE(reply(QStringLiteral("status clip length")), QStringLiteral("4000"));
        // The colour is read straight after the pause, without running the event loop in between,
        // so the frame must be in place when "pause clip wait" returns.
        sendAll({QStringLiteral("seek clip to 1500"), QStringLiteral("pause clip wait")});
        QVERIFY(TestVideos::looksLike(shownColour(), QColor(Qt::green)));
    }

    void putPlacesTheWindow()
    {
        openInParent(video(QStringLiteral("avi")));
        sendAll({QStringLiteral("put clip window at 10 20 30 40")});
        const auto children = m_parent->findChildren<QWidget *>();
        QCOMPARE(children.size(), 1);
        QCOMPARE(children.first()->geometry(), QRect(10, 20, 30, 40));
        sendAll({QStringLiteral("put clip window at 0 0 0 0")});
        // Four zeros are not taken as an empty rectangle but give the window the parent's full
        // rectangle, here 137 by 118.
        QCOMPARE(children.first()->geometry(), m_parent->rect());
        sendAll({QStringLiteral("window clip state hide")});
        QVERIFY(children.first()->isHidden());
        sendAll({QStringLiteral("close clip")});
        // Closing the device removes its widget, so the pointers in children must not be used from
        // here on; the parent is searched again instead.
        QVERIFY(m_parent->findChildren<QWidget *>().isEmpty());
    }

    void shownFrameIsTheFrameAtTheTime_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QList<qint64>>("times");

        // After the first second, the key frame (red) is always the wrong answer.
        const QList<qint64> forward = {0, 999, 1000, 2500, 3999, 4000};
        // Mixes long jumps in both directions with the short step back from 1500 to 1400, which
        // stays within one colour. Going back means decoding again from the one key frame at the
        // start.
        const QList<qint64> backAndForth = {2500, 500, 1500, 1400, 3100, 0, 2000};
        for (const TestVideos::Format &format : TestVideos::availableFormats()) {
            QTest::addRow("%s forward", qPrintable(format.extension)) << format.extension << forward;
            QTest::addRow("%s back and forth", qPrintable(format.extension))
                << format.extension << backAndForth;
        }
    }

    void shownFrameIsTheFrameAtTheTime()
    {
        QFETCH(QString, extension);
        QFETCH(QList<qint64>, times);
        openInParent(video(extension));
        // The device stays open through all the times, so each seek starts from the decoder state
        // that the previous one left.
        for (const qint64 time : times) {
            sendAll({QStringLiteral("seek clip to %1").arg(time), QStringLiteral("pause clip wait")});
            const QColor shown = shownColour();
            QVERIFY2(TestVideos::looksLike(shown, TestVideos::colourAt(time)),
                     qPrintable(QStringLiteral("%1 ms shows %2").arg(time).arg(shown.name())));
        }
    }

    void reopenedFileShowsTheSameFrames()
    {
        // The capture cycle: close, open again, seek, pause.
        const QString path = video(QStringLiteral("mp4"));
        // The alias is the same in every round. If the close at the end did not free it, the next
        // open would fail as a duplicate alias.
        for (const qint64 time : {2500, 1500, 3500, 500}) {
            openInParent(path);
            QCOMPARE(reply(QStringLiteral("status clip length")), QStringLiteral("4000"));
            sendAll({QStringLiteral("seek clip to %1").arg(time), QStringLiteral("pause clip wait")});
            QVERIFY(TestVideos::looksLike(shownColour(), TestVideos::colourAt(time)));
            sendAll({QStringLiteral("close clip")});
        }
    }

    void replacedFileIsReadAgain()
    {
        const QString path = m_dir.filePath(QStringLiteral("replaced.avi"));
        QVERIFY(!TestVideos::make(path, m_formats.first()).isEmpty());
        openInParent(path);
        sendAll({QStringLiteral("close clip")});
        // Two colours of one second each make a clip of 2000 ms that starts blue. Anything kept
        // from the first opening would show as a length of 4000 or as a red first frame.
        QVERIFY(!TestVideos::make(path, m_formats.first(), {QStringLiteral("blue"), QStringLiteral("red")})
                     .isEmpty());
        openInParent(path);
        QCOMPARE(reply(QStringLiteral("status clip length")), QStringLiteral("2000"));
        sendAll({QStringLiteral("pause clip wait")});
        QVERIFY(TestVideos::looksLike(shownColour(), QColor(Qt::blue)));
    }

    void fileReplacedWhileOpenIsReadAgain()
    {
        const QString path = m_dir.filePath(QStringLiteral("replaced while open.avi"));
        QVERIFY(!TestVideos::make(path, m_formats.first()).isEmpty());
        openInParent(path);
        // The file changes under the open device, so what that device has read is out of date by
        // the time it closes. The next open must take length and frames from the new file.
        QVERIFY(!TestVideos::make(path, m_formats.first(), {QStringLiteral("blue"), QStringLiteral("red")})
                     .isEmpty());
        sendAll({QStringLiteral("close clip")});
        openInParent(path);
        QCOMPARE(reply(QStringLiteral("status clip length")), QStringLiteral("2000"));
        sendAll({QStringLiteral("pause clip wait")});
        QVERIFY(TestVideos::looksLike(shownColour(), QColor(Qt::blue)));
    }

    void playsOnTheEventLoop()
    {
        openInParent(video(QStringLiteral("avi")));
        sendAll({QStringLiteral("play clip")});
        QCOMPARE(reply(QStringLiteral("status clip mode")), QStringLiteral("playing"));
        // The position advances only while events are processed, which the QTRY macro does between
        // its attempts. The limit is generous for slow machines; the wait ends as soon as the
        // position has moved.
        QTRY_VERIFY_WITH_TIMEOUT(reply(QStringLiteral("status clip position")).toLongLong() > 0, 20000);
        sendAll({QStringLiteral("pause clip wait")});
        QCOMPARE(reply(QStringLiteral("status clip mode")), QStringLiteral("paused"));
        const QString pausedAt = reply(QStringLiteral("status clip position wait"));
        // Gives a playback timer that is still running the chance to move the position, which
        // would make the comparison below fail.
        QTest::qWait(50);
        QCOMPARE(reply(QStringLiteral("status clip position wait")), pausedAt);
        QVERIFY(TestVideos::looksLike(shownColour(), TestVideos::colourAt(pausedAt.toLongLong())));
    }

    void playingStopsAtTheEnd()
    {
        openInParent(video(QStringLiteral("avi")));
        // Starts 100 ms before the end so that the clip runs out quickly. The device must then
        // stop by itself, at 4000 and with the last frame, white, still in the window.
        sendAll({QStringLiteral("play clip from 3900")});
        QTRY_COMPARE_WITH_TIMEOUT(reply(QStringLiteral("status clip mode")), QStringLiteral("stopped"), 20000);
        QCOMPARE(reply(QStringLiteral("status clip position")), QStringLiteral("4000"));
        QVERIFY(TestVideos::looksLike(shownColour(), QColor(Qt::white)));
        sendAll({QStringLiteral("play clip")});
        QCOMPARE(reply(QStringLiteral("status clip mode")), QStringLiteral("stopped"));
    }
};

// The class is declared in a .cpp file, so the code that moc generates for its Q_OBJECT must be
// included after it.
QTEST_MAIN(TestMediaCommandInterpreter)
#include "TestMediaCommandInterpreter.moc"
