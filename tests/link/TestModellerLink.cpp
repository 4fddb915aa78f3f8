#include "link/ModellerLink.h"
#include "tests/link/RecordingDiagnostics.h"
#include "tests/link/TestModeller.h"
#include "tests/support/ModellerPortsLock.h"

#include <QSignalSpy>
#include <QTest>

using Pairs = QList<QPair<int, int>>;

namespace {

const QString ClosedLine = QStringLiteral("Αποσύνδεση από server!");
const QString ConnectedLine = QStringLiteral("Η σύνδεση με τον modeller είναι επιτυχής");

// A link as the editor runs it in modeller mode, against the test modeller.
struct Link
{
    Link() { link.start(); }

    bool waitForConnected() { return QTest::qWaitFor([this] { return link.isConnected(); }, 5000); }

    QByteArray sendBuffer;
    RecordingDiagnostics diagnostics;
    ModellerLink link{sendBuffer, diagnostics};
};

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
        const QByteArray expected("\x01\x04\x07Physics\x01\x03\x01\x12\x04\x03\x02\x01");
        QVERIFY(modeller.waitForReceived(expected.size()));
        QCOMPARE(modeller.received(), expected);
        const QStringList &lines = editor.diagnostics.lines;
        QCOMPARE(lines.first(), QStringLiteral("Listening...."));
        QVERIFY(lines.contains(ConnectedLine));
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
        QVERIFY2(attempts >= 2 && attempts <= 4, qPrintable(QString::number(attempts)));
        QVERIFY(editor.diagnostics.lines.contains(QStringLiteral("Η σύνδεση δεν είναι εφικτή. Error #0")));
        QVERIFY(!editor.diagnostics.lines.contains(QStringLiteral("Send OK")));

        QVERIFY(modeller.listen());
        QVERIFY(editor.waitForConnected());
        editor.link.SendCodeMessage(6);
        QVERIFY(modeller.waitForReceived(2));
        QTest::qWait(100);
        QCOMPARE(modeller.received(), QByteArray("\x01\x06"));
    }

    void reconnectsAfterTheModellerCloses()
    {
        TestModeller modeller;
        QVERIFY(modeller.listen());
        Link editor;
        QVERIFY(editor.waitForConnected());
        modeller.dropConnections();
        QVERIFY(QTest::qWaitFor([&] { return editor.diagnostics.lines.contains(ClosedLine); }, 5000));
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
        editor.link.close();
        QVERIFY(modeller.waitForReceived(4));
        QCOMPARE(modeller.received(), QByteArray("\x01\x03\x01\x06"));
        QVERIFY(modeller.waitForEditorClosed());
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
        TestModeller::sendLine(*modeller, "\x45");
        // An overlong line is read up to the buffer's end; the next line still counts.
        TestModeller::sendLine(*modeller, QByteArray(1, '\x07') + QByteArray(40000, '\x05'));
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

    void listenerPortInUseFailsTheStart()
    {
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

QTEST_GUILESS_MAIN(TestModellerLink)
#include "TestModellerLink.moc"
