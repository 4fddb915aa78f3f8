/*
 * Runs a whole editor window against a test modeller on fixed loopback ports and checks both
 * directions of the link. Notices travel over a connection the editor opens to TestModeller's
 * server, while commands come in over a separate socket made by connectToEditor. The waits keep
 * the event loop turning, which lets both ends work inside one test process. Cases that expect an
 * early connection call listen() before building the editor. Only the port conflict case starts
 * the built program as a process of its own.
 */
#include "libraries/TfrmDiaxeirisiBibiothikis.h"
#include "model/EntityManager.h"
#include "shell/Tfrmeditor.h"
#include "views/StatesViews.h"
#include "tests/libraries/DialogDriver.h"
#include "tests/link/TestModeller.h"
#include "tests/link/LinkedEditor.h"
#include "tests/support/ModellerPortsLock.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QProcess>
#include <QStatusBar>
#include <QTest>
#include <QtEndian>

namespace {

// Key 51 supplies the title of menu N1, the text that languageRequest reads to see which file was
// applied.
const QByteArray EnglishFile = "[frmeditor]\n51=Entity\n92=Entity Editor\n";
const QByteArray FrenchFile = "[frmeditor]\n51=Entité\n92=Éditeur\n";

QStringList logOf(const Editor &editor)
{
    return editor.window.diagnosticLog().lines();
}

// Builds the expected bytes without using LinkMessages, so the two can disagree. The handle is
// narrowed to 32 bits and written least significant byte first: 0x00000102 gives 01 12 02 01 00
// 00.
QByteArray windowHandleMessage(const Tfrmeditor &window)
{
    QByteArray bytes("\x01\x12");
    char handle[4];
    qToLittleEndian(quint32(window.winId()), handle);
    // The explicit length keeps zero bytes of the handle, where a plain char pointer would end at
    // the first one.
    return bytes + QByteArray(handle, 4);
}

} // namespace

class TestEditorLink : public QObject
{
    Q_OBJECT

private slots:
    void windowHandleIsSentOnceThreeSecondsAfterTheStart()
    {
        TestModeller modeller;
        QVERIFY(modeller.listen());
        ProgramFolder folder;
        LinkedEditor editor(folder, {"modeller"});
        QVERIFY(modeller.waitForConnections(1));
        // Half of the three seconds: a handle sent as soon as the connection stands would already
        // be here.
        QTest::qWait(1500);
        QVERIFY(modeller.received().isEmpty());
        QVERIFY(modeller.waitForReceived(6, 5000));
        // One more second leaves time for a second copy, and the comparison covers everything
        // received, so a repeat fails it.
        QTest::qWait(1000);
        QCOMPARE(modeller.received(), windowHandleMessage(editor.window));
        QVERIFY(editor.window.LinkStarted);
    }

    void windowHandleIsDroppedForGoodWhenNobodyListens()
    {
        TestModeller modeller;
        ProgramFolder folder;
        LinkedEditor editor(folder, {"modeller"});
        // The timer runs out while nobody listens, which uses up the single attempt to send the
        // handle.
        QVERIFY(QTest::qWaitFor([&] { return !editor.window.windowHandleTimer().isActive(); }, 6000));
        QVERIFY(modeller.listen());
        // This connection comes from the link's own retrying. The wait after it shows that the
        // handle was not kept for a later connection.
        QVERIFY(modeller.waitForConnections(1, 5000));
        QTest::qWait(1500);
        QVERIFY(modeller.received().isEmpty());
    }

    void noticesLeaveThroughTheLink()
    {
        TestModeller modeller;
        QVERIFY(modeller.listen());
        ProgramFolder folder;
        LinkedEditor editor(folder, {"modeller"});
        QVERIFY(modeller.waitForEditorConnected());
        // The modeller's socket can be connected before the editor has handled its own side, and a
        // message sent while unconnected is dropped.
        QTest::qWait(200);
        // The length byte holds 300 modulo 256, which is 44 or 0x2C, and just the first 44
        // characters follow it. The second message must start right after them, so any surplus
        // character breaks the match.
        const QByteArray name300 = QByteArray("Library").leftJustified(300, 'n');
        editor.window.linkSender().SendTextMessage(4, QString::fromLatin1(name300));
        editor.window.linkSender().SendTextMessage(7, QStringLiteral("Φυσική"));
        const QByteArray expected = QByteArray("\x01\x04\x2C") + name300.left(44)
                                  + QByteArray("\x01\x07\x06\xD6\xF5\xF3\xe9\xea\xde");
        // The window handle may come first, three seconds after the start.
        QVERIFY(modeller.waitForReceivedContaining(expected));
    }

    void libraryDialogNoticesLeaveThroughTheLink()
    {
        TestModeller modeller;
        QVERIFY(modeller.listen());
        ProgramFolder folder;
        QVERIFY(QDir().mkpath(folder.path() + "activelibraries/Animals"));
        LinkedEditor editor(folder, {"modeller"});
        QVERIFY(modeller.waitForEditorConnected());
        QTest::qWait(200);
        // The answer has to be queued before the dialog asks its question.
        editor.messages.answerNext(UserMessages::Answer::Yes);
        // The modeller's commands are served while the dialog is open.
        const auto commands = TestModeller::connectToEditor();
        QVERIFY(commands);
        // The handler must be in place before the menu action below opens the dialog.
        DialogDriver::onNextModal<TfrmDiaxeirisiBibiothikis>([&](TfrmDiaxeirisiBibiothikis &dialog) {
            QTest::mouseClick(dialog.Button2, Qt::LeftButton);
            TestModeller::sendLine(*commands, "\x05\x00");
            // Waiting here, before OK is clicked, proves that the command was served with the
            // dialog still open.
            QTRY_COMPARE(editor.c().StatusBar1->currentMessage(), QStringLiteral("Ήρθαν:0"));
            QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        });
        editor.c().menudiaxBibiolhikis->trigger();
        // The literal is split because A is a hex digit and would otherwise join the escape \x07.
        // The bytes are 01, code 7, length 7 and the name.
        const QByteArray expected("\x01\x07\x07" "Animals");
        // The window handle may come first, three seconds after the start.
        QVERIFY(modeller.waitForReceivedContaining(expected));
    }

    void closingSendsTheClosingMessageLast()
    {
        TestModeller modeller;
        QVERIFY(modeller.listen());
        ProgramFolder folder;
        LinkedEditor editor(folder, {"modeller"});
        QVERIFY(modeller.waitForEditorConnected());
        QVERIFY(editor.window.close());
        QVERIFY(modeller.waitForReceived(2));
        // Earlier messages are allowed, but 01 06 must be the last thing received.
        QVERIFY(modeller.received().endsWith("\x01\x06"));
        QVERIFY(modeller.waitForEditorClosed());
        // Closing the window also ends the editor's own listener, so a new connection is refused.
        QVERIFY(!TestModeller::connectToEditor());
    }

    void highlightRequestSelectsTheCombinationAndFillsTheStatusLine()
    {
        ProgramFolder folder;
        LinkedEditor editor(folder, {"modeller"});
        TEntityManager &manager = *editor.window.entityManager();
        manager.NewSimpleEntity();
        // The request below names state 3 of property 1 and state 1 of property 2, so the entity
        // needs further states in its first property and a second property.
        TModProperty *first = manager.Entity->Properties[0].get();
        first->SplitState(0);
        first->SplitState(0);
        manager.Entity->AddProperty();
        StatesViews &views = *editor.window.statesViews();
        // The model was changed directly, so the views are brought up to date before a combination
        // is asked for.
        views.refreshOverview();

        const auto modeller = TestModeller::connectToEditor();
        QVERIFY(modeller);
        // Code 5, a count of 2, then the pairs (1, 3) and (2, 1). The status line shows the count
        // and the last pair.
        TestModeller::sendLine(*modeller, "\x05\x02\x01\x03\x02\x01");
        QTRY_COMPARE(editor.c().StatusBar1->currentMessage(), QStringLiteral("Ήρθαν:2, ιδ:2, καταστ:1"));
        const auto combination = views.combinations().CurrentCombination();
        QVERIFY(combination);
        const QList<TCombinedCoordinates> coordinates = combination->Coordinates();
        QCOMPARE(coordinates.size(), 2);
        // Numbers on the wire count from 1 and equal the coordinates unchanged: Properties[0] is
        // property number 1.
        QCOMPARE(coordinates[0].PropertyNumber, 1);
        QCOMPARE(coordinates[0].StateNumber, 3);
        QCOMPARE(coordinates[1].PropertyNumber, 2);
        QCOMPARE(coordinates[1].StateNumber, 1);
    }

    void languageRequest_data()
    {
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("languageFile");
        QTest::addColumn<QString>("entityMenu");

        // The start chose English; the modeller's 3 names French in "ostrel.cfg".
        QTest::newRow("number from the configuration")
            << QStringList{"modeller", "2"} << QByteArray("\x45\x03") << "french2.txt" << "Entité";
        // Without a language on the command line the current file is applied again.
        QTest::newRow("no language parameter")
            << QStringList{"modeller"} << QByteArray("\x45\x03") << "english2.txt" << "Entity (again)";
        // A number missing from the configuration names the file "2", which is absent.
        QTest::newRow("missing key") << QStringList{"modeller", "2"} << QByteArray("\x45\x09") << "2"
                                     << "Entity";
    }

    void languageRequest()
    {
        QFETCH(QStringList, parameters);
        QFETCH(QByteArray, line);
        QFETCH(QString, languageFile);
        QFETCH(QString, entityMenu);
        ProgramFolder folder;
        // Number 3 is the sole key, so the row that asks for 9 finds nothing.
        folder.write("ostrel.cfg", "[languages]\n3=french2.txt\n");
        folder.write("english2.txt", EnglishFile);
        folder.write("french2.txt", FrenchFile);
        LinkedEditor editor(folder, parameters);
        QCOMPARE(editor.c().N1->title(), QStringLiteral("Entity"));
        // Rewritten after the start, so "(again)" can appear only if the file is read anew. The
        // missing key row still expects plain "Entity", which shows that a failed request does not
        // reload the current file.
        folder.write("english2.txt", "[frmeditor]\n51=Entity (again)\n92=Entity Editor\n");

        const auto modeller = TestModeller::connectToEditor();
        QVERIFY(modeller);
        TestModeller::sendLine(*modeller, line);
        // 69 is the code 0x45. This line marks the request as handled, so the checks after it need
        // no wait of their own.
        const QString logLine = QStringLiteral("Ηρθε το 69 ") + folder.path() + languageFile;
        QVERIFY(QTest::qWaitFor([&] { return logOf(editor).contains(logLine); }, 5000));
        QCOMPARE(editor.window.LanguageFile, folder.path() + languageFile);
        QCOMPARE(editor.c().N1->title(), entityMenu);
        // The request changes the file and the texts but leaves the language name from the start.
        QCOMPARE(editor.window.LanguageName, QStringLiteral("English"));
    }

    void unknownCommandIsOnlyLogged()
    {
        ProgramFolder folder;
        LinkedEditor editor(folder, {"modeller"});
        // A known text in the status bar makes an unwanted change visible.
        editor.c().StatusBar1->showMessage(QStringLiteral("before"));
        const auto modeller = TestModeller::connectToEditor();
        QVERIFY(modeller);
        // After the code comes a well-formed highlight body with the pairs (1, 1) and (2, 1), so
        // the code alone must keep it from being acted on.
        TestModeller::sendLine(*modeller, "\x06\x02\x01\x01\x02\x01");
        QVERIFY(QTest::qWaitFor([&] { return logOf(editor).contains(QStringLiteral("Ήρθε το:6")); }, 5000));
        QCOMPARE(editor.c().StatusBar1->currentMessage(), QStringLiteral("before"));
        QVERIFY(editor.messages.texts.isEmpty());
    }

    void standaloneOpensNoSocket()
    {
        TestModeller modeller;
        QVERIFY(modeller.listen());
        ProgramFolder folder;
        LinkedEditor editor(folder, {});
        QVERIFY(!TestModeller::connectToEditor());
        editor.window.linkSender().SendTextMessage(4, QStringLiteral("Physics"));
        // Longer than the link's retry interval of about a second, so a running link would have
        // connected by now.
        QTest::qWait(1500);
        QCOMPARE(modeller.connectionCount(), 0);
        QVERIFY(!editor.window.LinkStarted);
        QVERIFY(logOf(editor).isEmpty());
        QVERIFY(editor.window.close());
        QCOMPARE(modeller.connectionCount(), 0);
    }

    void listenerPortInUseEndsTheProgram()
    {
        QTcpServer holder;
        QVERIFY(holder.listen(QHostAddress::LocalHost, TestModeller::EditorListenerPort));
        ProgramFolder folder;
        folder.copyFromBuild("ostrel");
        // The expected outcome is the end of the program, which can be observed only from another
        // process.
        QProcess editor;
        editor.start(folder.path() + "ostrel", {"modeller", "2"});
        QVERIFY(editor.waitForStarted());
        QVERIFY(editor.waitForFinished(15000));
        // Tells an orderly exit with code 1 from a crash.
        QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
        QCOMPARE(editor.exitCode(), 1);
    }

private:
    // For the whole run: every case uses the fixed ports.
    ModellerPortsLock m_ports;
};

// The cases open real windows and dialogs, so they need a full QApplication.
QTEST_MAIN(TestEditorLink)
#include "TestEditorLink.moc"
