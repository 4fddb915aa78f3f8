/*
 * Tests the link over real loopback sockets, without an editor window. Link starts a ModellerLink,
 * which connects out to the test modeller, retries about every second and accepts command
 * connections on its own port. Sent messages are checked in the modeller's record, commands
 * through signal spies, and both through the collected log lines. One case uses ModellerListener
 * alone, with few file handles left. Sending needs an established connection, so those cases wait
 * for the editor's side first.
 */
#include "link/ModellerLink.h"
#include "tests/link/RecordingDiagnostics.h"
#include "tests/link/TestModeller.h"
#include "tests/support/ModellerPortsLock.h"

#include "link/ModellerListener.h"

#include <QDir>
#include <QSet>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <sys/resource.h>

using Pairs = QList<QPair<int, int>>;

namespace {

const QString ClosedLine = QStringLiteral("Αποσύνδεση από server!");
const QString ConnectedLine = QStringLiteral("Η σύνδεση με τον modeller είναι επιτυχής");

// A link as the editor runs it in modeller mode, against the test modeller.
struct Link
{
    // Runs after the members below are built, so starting can already log.
    Link() { link.start(); }

    bool waitForConnected() { return QTest::qWaitFor([this] { return link.isConnected(); }, 5000); }

    // The buffer and the diagnostics stand before the link, which is built from them. Members are
    // destroyed in reverse order, so the link goes first.
    QByteArray sendBuffer;
    RecordingDiagnostics diagnostics;
    ModellerLink link{sendBuffer, diagnostics};
};

// Holds connections to the editor's listener, made without waiting for their
// acceptance, until its input ends.
const char *const ConnectionHolder = R"(
import resource, select, socket, sys
hard = resource.getrlimit(resource.RLIMIT_NOFILE)[1]
resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
held = []
# A few at a time, as the listener's backlog takes them; once it stops accepting the
# rest stay waiting.
while len(held) < int(sys.argv[1]):
    wave = []
    for i in range(5):
        s = socket.socket()
        s.setblocking(False)
        s.connect_ex(("127.0.0.1", 5200))
        wave.append(s)
    held += wave
    select.select([], wave, [], 0.2)
print("held", flush=True)
sys.stdin.read()
)";

// User and system time of this process with all its threads; child processes such as the
// connection holder are not included.
double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The descriptor limit that leaves the process exactly free handles: new descriptors
// take the lowest free numbers below the limit, wherever the open ones lie.
rlim_t limitLeaving(int free)
{
    // Counts upwards through the numbers until enough unused ones lie below the limit. With 0, 1,
    // 2 and 5 open and two handles wanted, 3 and 4 are the free ones and the result is 5.
    QSet<int> open;
    // System is needed for entries that lead to sockets and pipes, which the other filters leave
    // out.
    const QDir::Filters all = QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System;
    for (const QString &entry : QDir(QStringLiteral("/proc/self/fd")).entryList(all))
        open.insert(entry.toInt());
    int limit = 0;
    for (int left = free; left > 0; ++limit) {
        if (!open.contains(limit))
            --left;
    }
    return rlim_t(limit);
}

// The first index picks the emission and the second its first argument. The index must be below
// the spy's count.
Pairs highlightedPairs(const QSignalSpy &spy, int index)
{
    return spy.at(index).at(0).value<ModellerCommand>().pairs;
}

} // namespace

class TestModellerLink : public QObject
{
    Q_OBJECT

private slots:
    void messagesReachTheModellerInOrder()
    {
        TestModeller modeller;
        QVERIFY(modeller.listen());
        Link editor;
        QVERIFY(editor.waitForConnected());
        editor.link.SendTextMessage(4, QStringLiteral("Physics"));
        editor.link.SendCodeMessage(3);
        editor.link.SendWindowHandle(0x01020304);
        // 10 + 2 + 6 bytes in the order of the calls. The handle value has no zero byte, so the
        // literal is not cut short.
        const QByteArray expected("\x01\x04\x07Physics\x01\x03\x01\x12\x04\x03\x02\x01");
        QVERIFY(modeller.waitForReceived(expected.size()));
        QCOMPARE(modeller.received(), expected);
        const QStringList &lines = editor.diagnostics.lines;
        QCOMPARE(lines.first(), QStringLiteral("Listening...."));
        QVERIFY(lines.contains(ConnectedLine));
        // One confirmation for each of the three messages.
        QCOMPARE(lines.count(QStringLiteral("Send OK")), 3);
        QVERIFY(lines.contains(QStringLiteral("\x01\x04\x07Physics")));
        QCOMPARE(editor.diagnostics.beeps, 0);
    }

    void droppedWhileNobodyListensAndRetriedAboutEverySecond()
    {
        TestModeller modeller;
        Link editor;
        QTest::qWait(2500);
        editor.link.SendTextMessage(4, QStringLiteral("Lost"));
        QVERIFY(!editor.link.isConnected());
        // Attempts at about 0, 1 and 2 seconds, not as fast as the processor allows.
        const int attempts = int(editor.diagnostics.lines.count(ClosedLine));
        // Three attempts are expected in 2.5 seconds, with one either way for timing.
        QVERIFY2(attempts >= 2 && attempts <= 4, qPrintable(QString::number(attempts)));
        QVERIFY(editor.diagnostics.lines.contains(QStringLiteral("Η σύνδεση δεν είναι εφικτή. Error #0")));
        QVERIFY(!editor.diagnostics.lines.contains(QStringLiteral("Send OK")));

        QVERIFY(modeller.listen());
        QVERIFY(editor.waitForConnected());
        editor.link.SendCodeMessage(6);
        QVERIFY(modeller.waitForReceived(2));
        QTest::qWait(100);
        // The whole record is compared, so "Lost" was dropped and not kept for the later
        // connection.
        QCOMPARE(modeller.received(), QByteArray("\x01\x06"));
    }

    void reconnectsAfterTheModellerCloses()
    {
        TestModeller modeller;
        QVERIFY(modeller.listen());
        Link editor;
        QVERIFY(editor.waitForConnected());
        // The server keeps listening, which leaves the editor a port to reconnect to.
        modeller.dropConnections();
        QVERIFY(QTest::qWaitFor([&] { return editor.diagnostics.lines.contains(ClosedLine); }, 5000));
        // The count includes the first connection, so 2 means one reconnect. The editor's own side
        // is awaited as well, because a message sent before it is connected would be dropped.
        QVERIFY(modeller.waitForConnections(2));
        QVERIFY(editor.waitForConnected());
        editor.link.SendTextMessage(8, QStringLiteral("New"));
        QVERIFY(modeller.waitForReceived(6));
        QCOMPARE(modeller.received(), QByteArray("\x01\x08\x03New"));
    }

    void closeHandsOverTheLastMessageAndStopsRetrying()
    {
        TestModeller modeller;
        QVERIFY(modeller.listen());
        Link editor;
        QVERIFY(editor.waitForConnected());
        editor.link.SendCodeMessage(3);
        editor.link.SendCodeMessage(6);
        // Called right after sending, with no event loop run in between, so close() itself has to
        // see that the waiting bytes go out.
        editor.link.close();
        QVERIFY(modeller.waitForReceived(4));
        QCOMPARE(modeller.received(), QByteArray("\x01\x03\x01\x06"));
        QVERIFY(modeller.waitForEditorClosed());
        // Longer than the retry interval, so a link that still retried would raise the count to 2.
        QTest::qWait(1500);
        QCOMPARE(modeller.connectionCount(), 1);
        QVERIFY(!TestModeller::connectToEditor());
    }

    void lineSplitAcrossPacketsIsOneCommand()
    {
        Link editor;
        QSignalSpy highlight(&editor.link, &ModellerLink::highlightRequested);
        const auto modeller = TestModeller::connectToEditor();
        QVERIFY(modeller);
        TestModeller::sendBytes(*modeller, "\x05\x02\x01\x03");
        QTest::qWait(100);
        // This piece completes the second pair and brings the first x of the line end. No signal
        // may come until the other two x arrive.
        TestModeller::sendBytes(*modeller, "\x02\x01x");
        QTest::qWait(100);
        QCOMPARE(highlight.count(), 0);
        TestModeller::sendBytes(*modeller, "xx");
        QVERIFY(highlight.wait(5000));
        QCOMPARE(highlight.count(), 1);
        QCOMPARE(highlightedPairs(highlight, 0), (Pairs{{1, 3}, {2, 1}}));
    }

    void twoModellerConnectionsAreServedAtOnce()
    {
        Link editor;
        QSignalSpy highlight(&editor.link, &ModellerLink::highlightRequested);
        QSignalSpy language(&editor.link, &ModellerLink::languageChangeRequested);
        auto first = TestModeller::connectToEditor();
        const auto second = TestModeller::connectToEditor();
        QVERIFY(first && second);
        TestModeller::sendLine(*first, "\x45\x03");
        TestModeller::sendLine(*second, "\x05\x01\x02\x02");
        QVERIFY(QTest::qWaitFor([&] { return language.count() == 1 && highlight.count() == 1; }, 5000));
        QCOMPARE(language.at(0).at(0).toInt(), 3);

        // Ending one connection must not disturb the other, which sends its next command after the
        // disconnect has been logged.
        first->disconnectFromHost();
        first.reset();
        QVERIFY(QTest::qWaitFor(
            [&] { return editor.diagnostics.lines.contains(QStringLiteral("Disconnected")); }, 5000));
        TestModeller::sendLine(*second, "\x05\x01\x04\x01");
        QVERIFY(QTest::qWaitFor([&] { return highlight.count() == 2; }, 5000));
        QCOMPARE(highlightedPairs(highlight, 1), (Pairs{{4, 1}}));
        QCOMPARE(editor.diagnostics.lines.count(QStringLiteral("Connected with 127.0.0.1")), 2);
        QCOMPARE(editor.diagnostics.lines.count(QStringLiteral("Disconnected")), 1);
    }

    void unknownAndIncompleteCommandsAreOnlyLogged()
    {
        Link editor;
        QSignalSpy highlight(&editor.link, &ModellerLink::highlightRequested);
        QSignalSpy language(&editor.link, &ModellerLink::languageChangeRequested);
        const auto modeller = TestModeller::connectToEditor();
        QVERIFY(modeller);
        TestModeller::sendLine(*modeller, "\xF0\x05\x01");
        // Code 0x45 without a number is logged as 69 but raises no language signal.
        TestModeller::sendLine(*modeller, "\x45");
        // An overlong line is read up to the buffer's end; the next line still counts.
        TestModeller::sendLine(*modeller, QByteArray(1, '\x07') + QByteArray(40000, '\x05'));
        // Lines of one connection are handled in order, so once this command raises its signal the
        // three before it have been logged. A count of 1 then shows that none of them was taken
        // for a highlight, not even the long one filled with the byte 05.
        TestModeller::sendLine(*modeller, "\x05\x01\x01\x01");
        QVERIFY(highlight.wait(5000));
        const QStringList &lines = editor.diagnostics.lines;
        QVERIFY(lines.contains(QStringLiteral("Ήρθε το:240")));
        QVERIFY(lines.contains(QStringLiteral("Ήρθε το:69")));
        QVERIFY(lines.contains(QStringLiteral("Ήρθε το:7")));
        QCOMPARE(highlight.count(), 1);
        QCOMPARE(highlightedPairs(highlight, 0), (Pairs{{1, 1}}));
        QCOMPARE(language.count(), 0);
    }

    // 64 free handles and 120 connections: accepting fails once the handles are gone;
    // the listener rests instead of spinning and serves again once they are back.
    void listenerWithoutHandlesRestsAndServesAgain()
    {
        RecordingDiagnostics diagnostics;
        // The listener runs without a ModellerLink, so no outgoing connection attempts use up
        // handles.
        ModellerListener listener(diagnostics);
        QVERIFY(listener.start());
        QSignalSpy commands(&listener, &ModellerListener::commandReceived);
        rlimit usual{};
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &usual), 0);
        rlimit lowered = usual;
        // Only the soft limit goes down; the hard limit stays, so the old value can be set again
        // without special rights.
        lowered.rlim_cur = limitLeaving(64);
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &lowered), 0);
        // The child inherits the lowered limit, which is why its script first raises its own to
        // the hard limit.
        QProcess holder;
        holder.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(ConnectionHolder),
                                                 QStringLiteral("120")});
        // The event loop runs meanwhile, so the listener accepts what it can.
        const bool held = QTest::qWaitFor([&] { return holder.canReadLine(); }, 60000);
        QTest::qWait(300); // the handles run out
        const double before = processorSeconds();
        QElapsedTimer wall;
        wall.start();
        QTest::qWait(2000);
        // The share of one processor used: 0.1 seconds of work in 2 seconds gives 0.05, while a
        // loop that keeps retrying would come near 1.
        const double busy = (processorSeconds() - before) / (double(wall.elapsed()) / 1000);
        // The end of its input lets the script finish, which closes its connections.
        holder.closeWriteChannel();
        const bool ended = QTest::qWaitFor([&] { return holder.state() == QProcess::NotRunning; }, 10000);
        // Restored before the outcomes are checked, because a failing QVERIFY returns at once and
        // would leave the low limit to the cases after this one.
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &usual), 0);
        QVERIFY(held && ended);
        QVERIFY2(busy < 0.5, qPrintable(QString::number(busy)));
        QVERIFY(diagnostics.lines.contains(QStringLiteral("Accepting failed: Too many open files")));

        // Two retry delays, so that a rest begun just before is over.
        QTest::qWait(2 * ModellerListener::AcceptRetryDelayMs);
        const auto modeller = TestModeller::connectToEditor();
        QVERIFY(modeller);
        TestModeller::sendLine(*modeller, "\x05\x01\x01\x01");
        // The held connections sent no data, so a command can come only from the new one.
        QVERIFY(commands.wait(5000));
    }

    void listenerPortInUseFailsTheStart()
    {
        // Takes the port before the link starts, so start() must return false and the line that
        // reports listening must not be logged.
        QTcpServer holder;
        QVERIFY(holder.listen(QHostAddress::LocalHost, TestModeller::EditorListenerPort));
        QByteArray sendBuffer;
        RecordingDiagnostics diagnostics;
        ModellerLink link(sendBuffer, diagnostics);
        QVERIFY(!link.start());
        QVERIFY(!diagnostics.lines.contains(QStringLiteral("Listening....")));
    }

private:
    // For the whole run: every case uses the fixed ports.
    ModellerPortsLock m_ports;
};

// Sockets and timers need an event loop but no window system.
QTEST_GUILESS_MAIN(TestModellerLink)
#include "TestModellerLink.moc"
