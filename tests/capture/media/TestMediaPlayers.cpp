/*
 * Checks two media players on two levels. First they talk to a recording sender, which keeps the
 * commands it receives and gives prepared replies and results, so the exact command texts, the
 * reading of replies and the time texts are tested without any video. Then they drive the
 * process-wide interpreter with generated videos, and the colour grabbed from a display box tells
 * which frame is shown. Since that interpreter is shared, devices left open by one test would
 * still be there in the next.
 */
#include "TestVideos.h"
#include "tests/capture/RecordingMediaSender.h"

#include "capture/media/CapturePlayer.h"
#include "capture/media/MediaCommandInterpreter.h"
#include "capture/media/MovieModule.h"
#include "tests/support/RecordingUserMessages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <limits>

namespace {

using MovieCall = std::function<void(MovieModule &)>;
using CaptureCall = std::function<void(CapturePlayer &)>;

// The file name is in quotes and the command ends in a blank; both belong to the exact text that
// MovieModule sends.
const QString openMovie =
    QStringLiteral("open \"/videos/a b.avi\" type mpegvideo alias movie parent 77 style child ");

} // namespace

// Data columns can hold only types known to Qt's meta-type system, so the two function types are
// declared here. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(MovieCall)
Q_DECLARE_METATYPE(CaptureCall)

// The two players: the exact commands of each operation, the readings of the
// replies and the time texts; then both over the real interpreter and real videos.
class TestMediaPlayers : public QObject
{
    Q_OBJECT

private:
    // The wizard's display box: a child of a window, with its own native window id.
    struct DisplayBox
    {
        // The window must be shown for the box to be visible. The box is 137 by 118 pixels, the
        // size from which captureAt works out its first, small placement.
        DisplayBox()
        {
            window.resize(600, 300);
            box->setGeometry(394, 19, 137, 118);
            box->setStyleSheet(QStringLiteral("background: rgb(16, 0, 16)"));
            window.show();
        }
        // Grabs the box alone with its children, so a video placed elsewhere in the window does
        // not count.
        QColor shownColour() const { return TestVideos::centreColour(box->grab().toImage()); }

        QWidget window;
        // Owned by the window through Qt's parent link and deleted with it. It must stay declared
        // after the window, whose address its initializer needs.
        QWidget *box = new QWidget(&window);
    };

    QString makeVideo(const QString &fileName)
    {
        return TestVideos::make(m_dir.filePath(fileName), TestVideos::availableFormats().first());
    }

    // A capture player of the process-wide interpreter that opens the file in the box.
    static CapturePlayer playerInBox(const QString &path, const DisplayBox &display,
                                     const QString &alias)
    {
        // The parent window and alias are only set here; opening the file is left to the caller.
        // The display must outlive the use of the player, which keeps just the window id.
        CapturePlayer player(MediaCommandInterpreter::processInstance());
        player.setFileName(path);
        player.setParentWindow(display.box->winId());
        player.setAlias(alias);
        return player;
    }

    // The frame cycle of a capture run, as the capture engine drives it.
    void captureAt(CapturePlayer &player, const DisplayBox &display, qint32 milliseconds)
    {
        const int width = display.box->width(), height = display.box->height();
        // Opens the video at a fifteenth of the box: 137 / 15 = 9.13 gives 9 and 118 / 15 = 7.87
        // gives 8, the 9 by 8 used in the command tests. PutVideoCapture then enlarges it to the
        // whole box, and PauseWait comes last so that the wanted frame stands still at full size.
        player.OpenCaptureMS(display.box->winId(), milliseconds, 0, 0, qRound(width / 15.0),
                             qRound(height / 15.0));
        player.PutVideoCapture(0, 0, width, height);
        player.PauseWait();
    }

    QTemporaryDir m_dir;
    // The players work on this very object, so replies and results set after a player was made
    // still take effect.
    RecordingMediaSender m_sender;
    RecordingUserMessages m_messages;

private slots:
    void init()
    {
        // Runs before every data row, so that commands and messages recorded for one row are not
        // compared in the next.
        m_sender = RecordingMediaSender();
        m_messages = RecordingUserMessages();
    }

    void movieSendsItsCommands_data()
    {
        QTest::addColumn<MovieCall>("call");
        QTest::addColumn<QStringList>("commands");

        // The close goes first so that opening a second time does not meet an alias that is still
        // in use. The same sequence is sent when nothing is open.
        QTest::newRow("openMovieWindow")
            << MovieCall([](MovieModule &m) { m.openMovieWindow(77, QStringLiteral("child")); })
            << QStringList{"close movie", openMovie};
        QTest::newRow("showMovie") << MovieCall(&MovieModule::showMovie)
                                   << QStringList{"window movie state show"};
        QTest::newRow("sizeLocateMovie")
            << MovieCall([](MovieModule &m) { m.sizeLocateMovie(1, 2, 300, 200); })
            << QStringList{"put movie window at 1 2 300 200"};
        QTest::newRow("playMovie") << MovieCall(&MovieModule::playMovie) << QStringList{"play movie"};
        QTest::newRow("pauseMovie") << MovieCall(&MovieModule::pauseMovie) << QStringList{"pause movie"};
        QTest::newRow("stopMovie") << MovieCall(&MovieModule::stopMovie) << QStringList{"stop movie"};
        QTest::newRow("restartMovie") << MovieCall(&MovieModule::restartMovie)
                                      << QStringList{"seek movie to start", "play movie"};
        // Closes every device of the sender and not just the alias "movie", so a capture device on
        // the same interpreter is closed along with it.
        QTest::newRow("closeMovie") << MovieCall(&MovieModule::closeMovie) << QStringList{"close all"};
        QTest::newRow("getLengthInMS") << MovieCall(&MovieModule::getLengthInMS)
                                       << QStringList{"set movie time format ms", "status movie length"};
        QTest::newRow("getLengthInSec") << MovieCall(&MovieModule::getLengthInSec)
                                        << QStringList{"set movie time format ms", "status movie length"};
        QTest::newRow("getFormatLength") << MovieCall(&MovieModule::getFormatLength)
                                         << QStringList{"set movie time format ms", "status movie length"};
        // The time format is set before each reading, so the number that comes back is in
        // milliseconds whatever the device used before.
        QTest::newRow("getPositionInMS")
            << MovieCall(&MovieModule::getPositionInMS)
            << QStringList{"set movie time format ms", "status movie position wait"};
        QTest::newRow("getPositionInSec")
            << MovieCall(&MovieModule::getPositionInSec)
            << QStringList{"set movie time format ms", "status movie position wait"};
        QTest::newRow("getFormatPosition")
            << MovieCall(&MovieModule::getFormatPosition)
            << QStringList{"set movie time format ms", "status movie position wait"};
        QTest::newRow("isMoviePlaying") << MovieCall(&MovieModule::isMoviePlaying)
                                        << QStringList{"status movie mode"};
        // The position is given in seconds and sent in milliseconds, 5 as 5000. The mode is asked
        // first because it decides between a seek and a play command; setPositionKeepsPlaying
        // covers the other case.
        QTest::newRow("setPositionTo when not playing")
            << MovieCall([](MovieModule &m) { m.setPositionTo(5); })
            << QStringList{"status movie mode", "seek movie to 5000"};
    }

    void movieSendsItsCommands()
    {
        QFETCH(MovieCall, call);
        QFETCH(QStringList, commands);
        // The getters for time texts need a number to read: an empty reply would put a message
        // into m_messages and fail the last check.
        m_sender.replies = {{"status movie length", "1000"}, {"status movie position wait", "0"}};
        MovieModule movie(m_sender, m_messages);
        movie.setFileName(QStringLiteral("/videos/a b.avi"));
        call(movie);
        QCOMPARE(m_sender.commands, commands);
        QVERIFY(m_messages.texts.isEmpty());
    }

    void setPositionKeepsPlaying()
    {
        // While the movie plays, a plain seek would leave the interpreter's device stopped. The
        // new position is therefore sent as "play from", here 65 seconds as 65000.
        m_sender.replies = {{"status movie mode", "playing"}};
        MovieModule movie(m_sender, m_messages);
        movie.setPositionTo(65);
        QCOMPARE(m_sender.commands, (QStringList{"status movie mode", "play movie from 65000"}));
    }

    void movieReadsReplies_data()
    {
        QTest::addColumn<QString>("length");
        QTest::addColumn<int>("milliseconds");
        QTest::addColumn<int>("seconds");

        // Whole seconds are cut off, not rounded: 95900 ms gives 95.
        QTest::newRow("95,900 ms") << "95900" << 95900 << 95;
        QTest::newRow("below a second") << "999" << 999 << 0;
        // A fraction is rounded to the nearest even number when it is exactly a half, so 1000.5
        // becomes 1000.
        QTest::newRow("half rounds to even") << "1000.5" << 1000 << 1;
        QTest::newRow("no device") << "" << 0 << 0;
        // The value is limited to the largest 32-bit number, 2147483647, and does not wrap around.
        // The seconds come from the limited value: 2147483.
        QTest::newRow("beyond 32 bits")
            << "5000000000" << std::numeric_limits<qint32>::max() << std::numeric_limits<qint32>::max() / 1000;
        // Negative values and texts that are no number count as 0, as does the empty reply of a
        // closed device.
        QTest::newRow("negative") << "-5" << 0 << 0;
        QTest::newRow("not a number") << "nan" << 0 << 0;
    }

    void movieReadsReplies()
    {
        QFETCH(QString, length);
        QFETCH(int, milliseconds);
        QFETCH(int, seconds);
        // Length and position get the same text, so one row checks that both are read by the same
        // rules.
        m_sender.replies = {{"status movie length", length}, {"status movie position wait", length}};
        MovieModule movie(m_sender, m_messages);
        QCOMPARE(movie.getLengthInMS(), milliseconds);
        QCOMPARE(movie.getLengthInSec(), seconds);
        QCOMPARE(movie.getPositionInMS(), milliseconds);
        QCOMPARE(movie.getPositionInSec(), seconds);
    }

    void playingIsTheFirstSevenCharacters_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("playing");
        QTest::newRow("playing") << "playing" << true;
        // Only the start of the reply counts, so text after "playing" does no harm. Case does
        // count, as the row with capitals shows.
        QTest::newRow("longer") << "playing forward" << true;
        QTest::newRow("paused") << "paused" << false;
        QTest::newRow("upper case") << "PLAYING" << false;
        QTest::newRow("no device") << "" << false;
    }

    void playingIsTheFirstSevenCharacters()
    {
        QFETCH(QString, mode);
        QFETCH(bool, playing);
        m_sender.replies = {{"status movie mode", mode}};
        MovieModule movie(m_sender, m_messages);
        QCOMPARE(movie.isMoviePlaying(), playing);
    }

    void timeTexts_data()
    {
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0:00";
        QTest::newRow("1:05") << qint64(65000) << "1:05";
        // 3725000 ms are 3725 s, or 1 h, 2 min and 5 s. Seconds are padded to two digits but
        // minutes are not, hence "1:2:05", and hours appear only when there are some.
        QTest::newRow("hours") << qint64(3725000) << "1:2:05";
        QTest::newRow("ten minutes") << qint64(600000) << "10:00";
        // Time texts round to the nearest second, and an exact half goes to the even one: 59.5
        // becomes 60 and carries into the minute, while 58.5 becomes 58. The getters in whole
        // seconds cut off instead.
        QTest::newRow("half to even up") << qint64(59500) << "1:00";
        QTest::newRow("half to even down") << qint64(58500) << "0:58";
        QTest::newRow("below half") << qint64(1499) << "0:01";
        QTest::newRow("an hour") << qint64(3600000) << "1:0:00";
    }

    void timeTexts()
    {
        QFETCH(qint64, milliseconds);
        QFETCH(QString, text);
        // The same text must come from the static function and from the getter that first asks the
        // device for its length.
        QCOMPARE(MovieModule::formatTime(milliseconds), text);
        m_sender.replies = {{"status movie length", QString::number(milliseconds)}};
        MovieModule movie(m_sender, m_messages);
        QCOMPARE(movie.getFormatLength(), text);
    }

    void failedTimeConversionIsShown()
    {
        MovieModule movie(m_sender, m_messages);
        // No reply is prepared, so the position text is empty. The numeric getters turn that into
        // 0, but the formatted one tells the user and returns an empty text.
        QCOMPARE(movie.getFormatPosition(), QString());
        QCOMPARE(m_messages.texts, QStringList{"Type mismatch"});
    }

    void timeOutKeepsTheEventLoopRunning()
    {
        bool delivered = false;
        // A zero timer fires only when events are processed. The flag can thus be set only if
        // timeOut runs the event loop while it waits.
        QTimer::singleShot(0, this, [&] { delivered = true; });
        MovieModule::timeOut(1);
        QVERIFY(delivered);
    }

    void deviceTypeByExtension_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("type");
        QTest::newRow("midi") << "/m/song.mid" << "Sequencer";
        QTest::newRow("avi") << "/m/clip.avi" << "MPEGVideo";
        QTest::newRow("case") << "/m/clip.Mp4" << "MPEGVideo";
        QTest::newRow("3gp") << "/m/clip.3GP" << "MPEGVideo";
        QTest::newRow("mpv2") << "/m/clip.mpv2" << "MPEGVideo";
        QTest::newRow("wav") << "/m/sound.wav" << "MPEGVideo";
        QTest::newRow("mp3") << "/m/sound.mp3" << "MPEGVideo";
        // An extension that is not in the list gives an empty type, which makes CapturePlayer
        // leave the type out of its open command.
        QTest::newRow("unlisted") << "/m/clip.mkv" << "";
        QTest::newRow("no extension") << "/m/clip" << "";
        // Only what follows the last dot is the extension, here "txt", so the "avi" before it does
        // not count.
        QTest::newRow("last dot counts") << "/m/clip.avi.txt" << "";
    }

    void deviceTypeByExtension()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, type);
        QCOMPARE(CapturePlayer::deviceType(fileName), type);
    }

    void captureFileNameIsQuotedWithBlanks()
    {
        CapturePlayer player(m_sender);
        QCOMPARE(player.alias(), QStringLiteral("MYPLAYER"));
        const QString plain = m_dir.filePath(QStringLiteral("plain.avi"));
        const QString blank = m_dir.filePath(QStringLiteral("with blank.avi"));
        const QString tab = m_dir.filePath(QStringLiteral("with\ttab.avi"));
        // The files must exist, because setFileName keeps an empty name for one that is missing;
        // the last check of this test shows it.
        for (const QString &path : {plain, blank, tab})
            QVERIFY(!TestVideos::makeNonVideo(path).isEmpty());
        player.setFileName(plain);
        QCOMPARE(player.fileName(), plain);
        for (const QString &quoted : {blank, tab}) {
            player.setFileName(quoted);
            // A blank or a tab would end the name within a command, so such a path is put in
            // quotes. The plain path above stays as it is.
            QCOMPARE(player.fileName(), '"' + quoted + '"');
        }
        player.setFileName(m_dir.filePath(QStringLiteral("missing.avi")));
        // The name set before must not survive: a missing file clears it, so a later open cannot
        // use the old video by mistake.
        QCOMPARE(player.fileName(), QString());
    }

    void captureFileNameDoublesItsQuotes()
    {
        CapturePlayer player(m_sender);
        const QString quote = m_dir.filePath(QStringLiteral("a\"b.avi"));
        const QString both = m_dir.filePath(QStringLiteral("my \"clip\" 2.avi"));
        for (const QString &path : {quote, both})
            QVERIFY(!TestVideos::makeNonVideo(path).isEmpty());
        player.setFileName(quote);
        // The name has no blank, yet a quote in it is enough to have the path quoted. The quote
        // inside is doubled, which the interpreter reads as one character of the name.
        QCOMPARE(player.fileName(), '"' + m_dir.path() + QStringLiteral("/a\"\"b.avi\""));
        player.setFileName(both);
        QCOMPARE(player.fileName(), '"' + m_dir.path() + QStringLiteral("/my \"\"clip\"\" 2.avi\""));
    }

    void movieDoublesTheQuotesOfItsFileName()
    {
        MovieModule movie(m_sender, m_messages);
        // This file need not exist: MovieModule passes the name on without looking for it, unlike
        // CapturePlayer.
        movie.setFileName(QStringLiteral("/videos/my \"clip\" 2.avi"));
        movie.openMovieWindow(77, QStringLiteral("child"));
        QCOMPARE(m_sender.commands.last(),
                 QStringLiteral("open \"/videos/my \"\"clip\"\" 2.avi\" type mpegvideo alias movie "
                                "parent 77 style child "));
    }

    void unlistedExtensionOpensWithoutType()
    {
        const QString path = TestVideos::makeNonVideo(m_dir.filePath(QStringLiteral("clip.mkv")));
        QVERIFY(!path.isEmpty());
        CapturePlayer player(m_sender);
        player.setFileName(path);
        player.setParentWindow(42);
        player.setAlias(QStringLiteral("VideoCapture"));
        player.OpenMediaFile();
        // The word "type" is missing altogether and not just its value, since the interpreter
        // refuses an empty type. Only the first command is compared; those after it are the same
        // as for listed types.
        QCOMPARE(m_sender.commands.first(),
                 QStringLiteral("open %1 Alias VideoCapture parent 42 Style 1073741824").arg(path));
    }

    void captureSendsItsCommands_data()
    {
        QTest::addColumn<CaptureCall>("call");
        QTest::addColumn<QStringList>("commands");

        const QString open = QStringLiteral("open %1 type MPEGVideo Alias VideoCapture parent 42 "
                                            "Style 1073741824");
        // Every opening asks for the length at once; the reply is what lengthText gives
        // afterwards.
        const QStringList mediaOpen = {open, "set VideoCapture time format milliseconds",
                                       "status VideoCapture length"};
        // Close comes first to free the alias for the new open. The window is hidden after opening
        // and shown again only after the seek, so the video's first frame does not flash up before
        // the wanted one.
        const QStringList reopen = QStringList{"close VideoCapture", "stop VideoCapture"} + mediaOpen
                                   + QStringList{"set VideoCapture time format ms",
                                                 "set VideoCapture audio all off",
                                                 "window VideoCapture state hide"};
        const QStringList showAndPlace = {"window VideoCapture state show",
                                          "put VideoCapture window at 0 0 9 8"};

        QTest::newRow("PlayMEDIAFILE")
            << CaptureCall(&CapturePlayer::PlayMEDIAFILE)
            << mediaOpen + QStringList{"put VideoCapture window at 0 0 137 118"};
        QTest::newRow("OpenMediaFile") << CaptureCall(&CapturePlayer::OpenMediaFile) << mediaOpen;
        QTest::newRow("PutVideoCapture")
            << CaptureCall([](CapturePlayer &p) { p.PutVideoCapture(0, 0, 137, 118); })
            << QStringList{"put VideoCapture window at 0 0 137 118"};
        // With a height of 0 the given width is ignored too: the whole size of 137 by 118 is sent,
        // and only the position 5 6 is kept.
        QTest::newRow("MoveVideoTo with zero height")
            << CaptureCall([](CapturePlayer &p) { p.MoveVideoTo(5, 6, 100, 0); })
            << QStringList{"put VideoCapture window at 5 6 137 118"};
        QTest::newRow("OpenCapture")
            << CaptureCall([](CapturePlayer &p) { p.OpenCapture(42, 5, 0, 0, 9, 8); })
            << reopen + QStringList{"seek VideoCapture to 5000"} + showAndPlace;
        // 3000000 seconds are 3000000000 ms, more than the 2147483647 that 32 bits can hold, so
        // the multiplication must be done in 64 bits. A 32-bit product would send a negative
        // number.
        QTest::newRow("OpenCapture beyond 32-bit milliseconds")
            << CaptureCall([](CapturePlayer &p) { p.OpenCapture(42, 3000000, 0, 0, 9, 8); })
            << reopen + QStringList{"seek VideoCapture to 3000000000"} + showAndPlace;
        // Takes milliseconds and passes them on unchanged, where OpenCapture takes seconds and
        // multiplies by 1000.
        QTest::newRow("OpenCaptureMS")
            << CaptureCall([](CapturePlayer &p) { p.OpenCaptureMS(42, 3334, 0, 0, 9, 8); })
            << reopen + QStringList{"seek VideoCapture to 3334"} + showAndPlace;
        QTest::newRow("OpenCapture_instance")
            << CaptureCall([](CapturePlayer &p) { p.OpenCapture_instance(42, 0, 0, 0, 9, 8); })
            << reopen + QStringList{"seek VideoCapture to 0"} + showAndPlace;
        QTest::newRow("PauseWait") << CaptureCall(&CapturePlayer::PauseWait)
                                   << QStringList{"pause VideoCapture wait"};
        QTest::newRow("CloseCapture") << CaptureCall(&CapturePlayer::CloseCapture)
                                      << QStringList{"close VideoCapture"};
    }

    void captureSendsItsCommands()
    {
        QFETCH(CaptureCall, call);
        QFETCH(QStringList, commands);
        // The commands only need the file to exist.
        const QString path = TestVideos::makeNonVideo(m_dir.filePath(QStringLiteral("video.avi")));
        QVERIFY(!path.isEmpty());
        CapturePlayer player(m_sender);
        player.setFileName(path);
        player.setParentWindow(42);
        player.setAlias(QStringLiteral("VideoCapture"));
        call(player);
        QCOMPARE(player.parentWindow(), WId(42));
        // The path depends on the temporary directory, so the expected commands hold %1 until the
        // file has been made.
        for (QString &command : commands)
            command.replace("%1", path);
        QCOMPARE(m_sender.commands, commands);
    }

    void movieOverRealVideo()
    {
        const QString path = makeVideo(QStringLiteral("movie with blank.avi"));
        QVERIFY(!path.isEmpty());
        DisplayBox display;
        MovieModule movie(MediaCommandInterpreter::processInstance(), m_messages);
        movie.setFileName(path);
        movie.openMovieWindow(display.box->winId(), QStringLiteral("child"));
        // The close that is sent before the open fails when no movie is open. A value of 0 shows
        // that lastError holds the result of the open and not of that close.
        QCOMPARE(movie.lastError(), 0);
        movie.showMovie();
        movie.sizeLocateMovie(0, 0, display.box->width(), display.box->height());
        QCOMPARE(movie.getLengthInMS(), 4000);
        QCOMPARE(movie.getLengthInSec(), 4);
        QCOMPARE(movie.getFormatLength(), QStringLiteral("0:04"));
        // Two seconds are 2000 ms, the very start of the third colour, so a seek that falls one
        // frame short would show green.
        movie.setPositionTo(2);
        QCOMPARE(movie.getPositionInMS(), 2000);
        QCOMPARE(movie.getFormatPosition(), QStringLiteral("0:02"));
        QVERIFY(!movie.isMoviePlaying());
        QVERIFY(TestVideos::looksLike(display.shownColour(), QColor(Qt::blue)));
        movie.playMovie();
        QVERIFY(movie.isMoviePlaying());
        // The movie is playing now, so this goes out as "play from" and must leave it playing.
        movie.setPositionTo(1);
        QVERIFY(movie.isMoviePlaying());
        movie.pauseMovie();
        QVERIFY(!movie.isMoviePlaying());
        movie.closeMovie();
        // After closing, the status command fails with an empty reply, which reads as 0 and raises
        // no message.
        QCOMPARE(movie.getLengthInMS(), 0);
        QVERIFY(m_messages.texts.isEmpty());
    }

    void movieOfAFileThatIsNoVideoHasNoLength()
    {
        const QString path = TestVideos::makeNonVideo(m_dir.filePath(QStringLiteral("text.mp4")));
        QVERIFY(!path.isEmpty());
        DisplayBox display;
        MovieModule movie(MediaCommandInterpreter::processInstance(), m_messages);
        movie.setFileName(path);
        movie.openMovieWindow(display.box->winId(), QStringLiteral("child"));
        // The .mp4 name gets past the choice by extension; it is the content that makes the open
        // fail.
        QVERIFY(movie.lastError() != 0);
        QCOMPARE(movie.getLengthInMS(), 0);
    }

    void captureCycleShowsTheFrames_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain path") << "capture.avi";
        QTest::newRow("path with blanks") << "capture with blanks.avi";
    }

    void captureCycleShowsTheFrames()
    {
        QFETCH(QString, fileName);
        const QString path = makeVideo(fileName);
        QVERIFY(!path.isEmpty());
        DisplayBox display;
        CapturePlayer player = playerInBox(path, display, QStringLiteral("VideoCapture"));
        player.PlayMEDIAFILE();
        QCOMPARE(player.lengthText(), QStringLiteral("4000"));
        // The times jump back and forth, and captureAt closes and reopens the device for each, so
        // no frame can be left over from the round before.
        for (const qint32 time : {2500, 500, 1000, 3999, 0}) {
            captureAt(player, display, time);
            QVERIFY2(TestVideos::looksLike(display.shownColour(), TestVideos::colourAt(time)),
                     qPrintable(QString::number(time)));
        }
        // This variant counts in seconds, so 2 means 2000 ms and the frame is blue. It is placed
        // at the small size first and then enlarged, as captureAt does.
        player.OpenCapture(display.box->winId(), 2, 0, 0, 9, 8);
        player.PutVideoCapture(0, 0, 137, 118);
        player.PauseWait();
        QVERIFY(TestVideos::looksLike(display.shownColour(), QColor(Qt::blue)));
        player.CloseCapture();
        QVERIFY(display.box->findChildren<QWidget *>().isEmpty());
    }

    void processDevicesCloseWhenTheApplicationQuits()
    {
        // Their widgets must not outlive the application in static destruction.
        const QString path = makeVideo(QStringLiteral("quit.avi"));
        QVERIFY(!path.isEmpty());
        DisplayBox display;
        CapturePlayer player = playerInBox(path, display, QStringLiteral("quitting"));
        player.PlayMEDIAFILE();
        QCOMPARE(display.box->findChildren<QWidget *>().size(), 1);
        // Emits the signal by name without ending the application. The direct connection runs the
        // handlers before the call returns, so the widgets must be gone on the next line, while
        // later tests can go on using the interpreter.
        QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
        QVERIFY(display.box->findChildren<QWidget *>().isEmpty());
        QString reply;
        QVERIFY(MediaCommandInterpreter::processInstance().sendCommand(
                    QStringLiteral("status quitting mode"), reply) != 0);
    }

    void captureOfAnUnlistedExtensionShowsItsFrame_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("mkv") << "capture.mkv";
        QTest::newRow("webm") << "capture.webm";
        QTest::newRow("unknown extension") << "capture.xyz";
        QTest::newRow("no extension") << "capture";
    }

    void captureOfAnUnlistedExtensionShowsItsFrame()
    {
        // The device goes by what the file holds, not by its name.
        QFETCH(QString, fileName);
        const QString path = makeVideo(QStringLiteral("listed.avi"));
        const QString unlisted = m_dir.filePath(fileName);
        // QFile::copy does not overwrite, so a file left under this name would make the copy fail.
        QFile::remove(unlisted);
        QVERIFY(QFile::copy(path, unlisted));
        DisplayBox display;
        CapturePlayer player = playerInBox(unlisted, display, QStringLiteral("VideoCapture"));
        captureAt(player, display, 2500);
        QVERIFY(TestVideos::looksLike(display.shownColour(), QColor(Qt::blue)));
        // The colour proves the frame; this proves that the last command sent, the pause,
        // succeeded as well.
        QCOMPARE(player.lastError(), 0);
        player.CloseCapture();
    }

    void captureOfAMatroskaFileShowsItsFrame()
    {
        // Unlike the renamed copies above, this file really is in the container that its extension
        // names, so an unlisted extension is also tried with matching content.
        const TestVideos::Format matroska{QStringLiteral("mkv"), QStringLiteral("mpeg4"), {}};
        const QString path = TestVideos::make(m_dir.filePath(QStringLiteral("real.mkv")), matroska);
        QVERIFY(!path.isEmpty());
        DisplayBox display;
        CapturePlayer player = playerInBox(path, display, QStringLiteral("VideoCapture"));
        captureAt(player, display, 1500);
        QVERIFY(TestVideos::looksLike(display.shownColour(), QColor(Qt::green)));
        player.CloseCapture();
    }

    void pathsWithQuotesOpenInBothPlayers_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("a\"b.avi") << "a\"b.avi";
        QTest::newRow("my \"clip\" 2.avi") << "my \"clip\" 2.avi";
        QTest::newRow("leading quote") << "\"quoted.avi";
    }

    void pathsWithQuotesOpenInBothPlayers()
    {
        QFETCH(QString, fileName);
        const QString path = makeVideo(fileName);
        QVERIFY(!path.isEmpty());
        DisplayBox display;
        MovieModule movie(MediaCommandInterpreter::processInstance(), m_messages);
        movie.setFileName(path);
        // The movie goes into the outer window and the capture into the box, so both have the same
        // file open at once under different aliases, and the grab of the box shows the capture.
        movie.openMovieWindow(display.window.winId(), QStringLiteral("child"));
        QCOMPARE(movie.lastError(), 0);
        QCOMPARE(movie.getLengthInMS(), 4000);
        CapturePlayer player = playerInBox(path, display, QStringLiteral("VideoCapture"));
        captureAt(player, display, 2500);
        QVERIFY(TestVideos::looksLike(display.shownColour(), QColor(Qt::blue)));
        // The capture closes first, because closeMovie sends "close all" and would take its device
        // along.
        player.CloseCapture();
        movie.closeMovie();
        QVERIFY(m_messages.texts.isEmpty());
    }

    void captureReportsPlacementResult()
    {
        CapturePlayer player(m_sender);
        // The result is tied to this exact command. The second call differs in its last number, 5
        // for 4, so it finds no prepared error and must also reset lastError to 0.
        m_sender.results = {{"put MYPLAYER window at 1 2 3 4", 263}};
        QCOMPARE(player.MoveVideoTo(1, 2, 3, 4), QStringLiteral("error 263"));
        QCOMPARE(player.lastError(), 263);
        QCOMPARE(player.MoveVideoTo(1, 2, 3, 5), QStringLiteral("Success"));
        QCOMPARE(player.lastError(), 0);
        // No alias was set, so the commands go to the default one, MYPLAYER. The prepared length
        // must arrive in lengthText through OpenMediaFile.
        m_sender.replies = {{"status MYPLAYER length", "4000"}};
        QCOMPARE(player.OpenMediaFile(), QStringLiteral("Success"));
        QCOMPARE(player.lengthText(), QStringLiteral("4000"));
    }
};

QTEST_MAIN(TestMediaPlayers)
#include "TestMediaPlayers.moc"
