/*
 * Drives the editor's entity test command through clicks and menu actions, then checks which files
 * exist, which controls are enabled and which bytes reached the test modeller. A TestModeEditor
 * sets up the modeller, the program folder and the editor in that order; a case then makes or
 * loads "Car", starts a test and ends it by stopping, saving or closing. The start helpers hand
 * back the start message, and cases append the bytes they expect next, so one search checks both
 * content and order. Answers to questions and dialogs are queued before the action that raises
 * them.
 */
#include "libraries/TfrmEntityChangesWarning.h"
#include "libraries/TfrmSaveEntity.h"
#include "model/EntityManager.h"
#include "shell/EntityCommands.h"
#include "views/IconListWidget.h"
#include "views/StatesViews.h"
#include "tests/libraries/DialogDriver.h"
#include "tests/link/TestModeller.h"
#include "tests/link/LinkedEditor.h"
#include "tests/support/ModellerPortsLock.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Appended straight to the folder's path, which therefore has to end with a separator. The test
// file is then activelibraries/_test__/Car.xml below it.
const QString TestLibrary = QStringLiteral("activelibraries/_test__");

// An editor with the shipped English texts, in modeller mode connected to the test
// modeller, or standalone (no parameters) beside a test modeller it must not reach.
struct TestModeEditor
{
    // An empty parameter list means standalone: the wait for a connection is skipped, as none will
    // come.
    explicit TestModeEditor(const QStringList &parameters = {"modeller"})
    {
        // The modeller listens before the editor is built, so that there is something to connect
        // to when the editor starts.
        QVERIFY(modeller.listen());
        // The texts have to be in the folder before the editor is created; the cases compare
        // English window titles.
        folder.copyFromBuild("english2.txt");
        editor = std::make_unique<LinkedEditor>(folder, parameters);
        if (!parameters.isEmpty())
            QVERIFY(modeller.waitForEditorConnected());
    }

    TEntityManager &manager() const { return *editor->window.entityManager(); }
    const EditorControls &c() const { return editor->c(); }
    QString testFile() const { return folder.path() + TestLibrary + "/Car.xml"; }
    bool testLibraryExists() const { return QFileInfo(folder.path() + TestLibrary).isDir(); }

    // A new simple entity "Car" of two properties, with a picture unless told otherwise.
    void newCar(bool withPicture = true) const
    {
        // The menu action makes the new entity current in the manager, so the reference below has
        // to be taken after it.
        c().menuNewPosotiki->trigger();
        TModellerEntity &entity = *manager().Entity;
        entity.Name = QStringLiteral("Car");
        if (withPicture)
            entity.IconFile = folder.picture("pictures/car.jpg");
        // Splitting gives the first property two states; the second property, added next, keeps
        // its single one.
        entity.Properties[0]->SplitState(0);
        entity.AddProperty();
        // The model was changed directly, not through the controls, so the views are told to
        // refresh.
        editor->window.statesViews()->restartRefreshTimer();
    }

    // "Car" saved in the library lib1 and loaded from there, its own file.
    QString loadCarOfLib1()
    {
        // The result is this path, or an empty string when the folder, the save or the load
        // failed; callers check for empty before they go on.
        const QString own = folder.path() + "activelibraries/lib1/Car.xml";
        if (!QDir().mkpath(QFileInfo(own).path()))
            return {};
        newCar();
        // Refreshes at once instead of waiting for the timer that newCar() restarted, so the save
        // below sees the refreshed state.
        editor->window.statesViews()->refreshOverview();
        if (!editor->window.entityCommands()->files().SaveEntityXml(own))
            return {};
        // Queued first, because the question comes up inside LoadEntity() and the call would not
        // return without an answer.
        editor->messages.answerNext(UserMessages::Answer::No);
        editor->window.entityCommands()->LoadEntity(own);
        return manager().FileName == own ? own : QString();
    }

    // Starts a test of a new "Car" and returns the test-start message once it arrived.
    QByteArray startTest()
    {
        newCar();
        return startTestOfTheOpenEntity();
    }
    QByteArray startTestOfTheOpenEntity()
    {
        // Also used for a loaded entity, whose own file name must survive the test; startTest() is
        // the variant for a new one.
        QTest::mouseClick(c().btndokimi, Qt::LeftButton);
        const QString guid = manager().Entity->Guid;
        // The start message is byte 1, byte 2, the length of the Guid and the Guid itself. A Guid
        // of 34 characters gives a length byte of 34 and 37 bytes in all.
        const QByteArray message = QByteArray("\x01\x02") + char(guid.size()) + guid.toLatin1();
        // An empty result means that the message did not arrive in time.
        return modeller.waitForReceivedContaining(message) ? message : QByteArray();
    }

    // The controls that a running test disables and its end enables again.
    QList<QWidget *> editingControls() const
    {
        // One list serves both directions: the start case expects these disabled, the end case
        // expects them enabled. The menus are no widgets in this list and are checked separately.
        return {c().btnDiaxeirisiOntotitas, c().btnAddNewKatastasiIdiotitas,
                c().btnDeleteSelectedKatastasiIdiotitas, c().btnEditKatastasiIdiotitas,
                c().lvIcons, c().btnNewsingleEntity, c().SpeedButton1, c().btnSave,
                c().btnKatastaseisOntotitas, c().N1, c().N4};
    }
    bool entityTabVisible() const { return c().pgc1->isTabVisible(c().pgc1->indexOf(c().TabSheetNewEntity)); }

    // Members are destroyed in reverse order, so the editor goes first, while its modeller and
    // folder still exist.
    TestModeller modeller;
    ProgramFolder folder;
    std::unique_ptr<LinkedEditor> editor;
};

} // namespace

// Each case builds its own TestModeEditor, so no folder, connection or queued answer carries over
// from one to the next.
class TestTestMode : public QObject
{
    Q_OBJECT

private slots:
    void testCommandWritesTheTestLibraryAndAsksTheModeller()
    {
        TestModeEditor editor;
        QVERIFY(!editor.startTest().isEmpty());
        QVERIFY(QFileInfo(editor.testFile()).isFile());
        // During a test the manager's file name is the test file; the entity's own name comes back
        // when the test ends.
        QCOMPARE(editor.manager().FileName, editor.testFile());
        QVERIFY(editor.editor->window.windowTitle().contains(editor.testFile()));
        QVERIFY(editor.editor->window.diagnosticLog().lines().contains(editor.manager().Entity->Guid));

        QVERIFY(editor.c().btnStopDokimi->isEnabled());
        QVERIFY(!editor.c().btndokimi->isEnabled());
        // The entity tab is hidden during a test, so the property tab has to be the current one.
        QCOMPARE(editor.c().pgc1->currentWidget(), editor.c().TabSheetPropertyEdit);
        QVERIFY(!editor.entityTabVisible());
        for (QWidget *control : editor.editingControls())
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        QVERIFY(!editor.c().menuIdiotita->isEnabled());
        QVERIFY(!editor.c().menuEpexergasia->isEnabled());
    }

    void endTestCommandTellsTheModellerAndDeletesTheTestLibrary()
    {
        TestModeEditor editor;
        const QByteArray start = editor.startTest();
        QVERIFY(!start.isEmpty());
        QTest::mouseClick(editor.c().btnStopDokimi, Qt::LeftButton);
        // The end message is the two bytes 1 and 3, without a Guid. Searching for it joined to the
        // start message also proves that nothing was sent in between.
        QVERIFY(editor.modeller.waitForReceivedContaining(start + "\x01\x03"));
        QVERIFY(!editor.testLibraryExists());
        QVERIFY(!editor.c().btnStopDokimi->isEnabled());
        QVERIFY(editor.c().btndokimi->isEnabled());
        QVERIFY(editor.entityTabVisible());
        for (QWidget *control : editor.editingControls())
            QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
        QVERIFY(editor.c().menuEpexergasia->isEnabled());
        // The entity has its own file name again: none, as it was never saved.
        QVERIFY(editor.manager().FileName.isEmpty());
        // The [*] is Qt's placeholder for the modified mark; windowTitle() returns it unreplaced.
        QCOMPARE(editor.editor->window.windowTitle(), QStringLiteral("Entity Editor - <Car>[*] (not saved)"));
    }

    void theEndOfATestDeletesTheTestLibraryAlone()
    {
        TestModeEditor editor;
        const QString own = editor.loadCarOfLib1();
        QVERIFY(!own.isEmpty());
        // A second library that the editor has not opened and a loose file beside the libraries
        // show that the deletion stays within the test library.
        editor.folder.write("activelibraries/lib2/Bus.xml", "<java/>");
        editor.folder.write("activelibraries/lib2/images_Bus/bus.jpg", "picture");
        editor.folder.write("activelibraries/notes.txt", "beside the libraries");
        QVERIFY(!editor.startTestOfTheOpenEntity().isEmpty());
        QTest::mouseClick(editor.c().btnStopDokimi, Qt::LeftButton);
        QVERIFY(!editor.testLibraryExists());
        const QString libraries = editor.folder.path() + "activelibraries/";
        // The picture in images_Car was put there by the save in loadCarOfLib1(), so it belongs to
        // the entity's own library.
        for (const char *kept : {"lib1/Car.xml", "lib1/images_Car/car.jpg", "lib2/Bus.xml",
                                 "lib2/images_Bus/bus.jpg", "notes.txt"})
            QVERIFY2(QFileInfo(libraries + kept).isFile(), kept);
        QCOMPARE(editor.manager().FileName, own);
        QCOMPARE(editor.editor->window.windowTitle(), "Entity Editor - <Car>[*] (" + own + u')');
    }

    void saveDuringATestWritesTheEntitysOwnFile()
    {
        TestModeEditor editor;
        const QString own = editor.loadCarOfLib1();
        QVERIFY(!own.isEmpty());
        const QByteArray start = editor.startTestOfTheOpenEntity();
        QVERIFY(!start.isEmpty());
        // Replaces the content on disk, so that finding "<java" later proves this save wrote the
        // file and not the earlier one.
        editor.folder.write("activelibraries/lib1/Car.xml", "older");
        editor.c().Savemenu->trigger();
        // The test ends before the save, which writes the entity's own file.
        QVERIFY(editor.modeller.waitForReceivedContaining(start + "\x01\x03\x01\x04\x04lib1"));
        QFile file(own);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("<java"));
        QVERIFY(!editor.testLibraryExists());
        QCOMPARE(editor.manager().FileName, own);
    }

    void closingDuringATestWithNoWritesTheEntitysOwnFile()
    {
        TestModeEditor editor;
        const QString own = editor.loadCarOfLib1();
        QVERIFY(!own.isEmpty());
        // Makes the entity differ from its file, and gives a text to look for in the saved file.
        editor.c().Memdescription->setPlainText(QStringLiteral("Changed before the test"));
        const QByteArray start = editor.startTestOfTheOpenEntity();
        QVERIFY(!start.isEmpty());
        // Yes to the discard question, then No to the changes warning: the changed
        // entity over its own file.
        editor.editor->messages.answerNext(UserMessages::Answer::Yes);
        // The dialog is modal and blocks inside close(), so its handler has to be registered
        // before that call.
        DialogDriver::onNextModal<TfrmEntityChangesWarning>([](TfrmEntityChangesWarning &warning) {
            QTest::mouseClick(warning.btnNo, Qt::LeftButton);
        });
        QVERIFY(editor.editor->window.close());
        // The order is the end of the test, the save into lib1 and last the closing message, bytes
        // 1 and 6.
        QVERIFY(editor.modeller.waitForReceivedContaining(start + "\x01\x03\x01\x04\x04lib1\x01\x06"));
        QVERIFY(!editor.testLibraryExists());
        QFile file(own);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("Changed before the test"));
    }

    void closingDuringATestEndsItBeforeTheClosingMessage()
    {
        TestModeEditor editor;
        const QByteArray start = editor.startTest();
        QVERIFY(!start.isEmpty());
        editor.editor->messages.answerNext(UserMessages::Answer::No);
        QVERIFY(editor.editor->window.close());
        QVERIFY(editor.modeller.waitForReceivedContaining(start + "\x01\x03\x01\x06"));
        // Nothing may follow the closing message, and no save message may stand between it and the
        // end of the test.
        QVERIFY(editor.modeller.received().endsWith("\x01\x03\x01\x06"));
        QVERIFY(!editor.testLibraryExists());
        QVERIFY(editor.modeller.waitForEditorClosed());
    }

    void cancelledClosingLeavesTheTestAndTheLinkAlone()
    {
        TestModeEditor editor;
        const QByteArray start = editor.startTest();
        QVERIFY(!start.isEmpty());
        editor.editor->messages.answerNext(UserMessages::Answer::Cancel);
        QVERIFY(!editor.editor->window.close());
        // A message that must not come cannot be waited for, so a wrongly sent one gets 300 ms to
        // arrive before the checks.
        QTest::qWait(300);
        QVERIFY(!editor.modeller.received().contains("\x01\x03"));
        QVERIFY(!editor.modeller.received().contains("\x01\x06"));
        QVERIFY(editor.modeller.editorConnected());
        QVERIFY(editor.testLibraryExists());
        QVERIFY(editor.c().btnStopDokimi->isEnabled());
    }

    void saveAsEndsTheTestBeforeItSaves()
    {
        TestModeEditor editor;
        // The library has to exist before the dialog opens, so that it can be chosen there by
        // name.
        QVERIFY(QDir().mkpath(editor.folder.path() + "activelibraries/lib1"));
        const QByteArray start = editor.startTest();
        QVERIFY(!start.isEmpty());
        DialogDriver::onNextModal<TfrmSaveEntity>([](TfrmSaveEntity &dialog) {
            dialog.cmbLibraries->setCurrentText(QStringLiteral("lib1"));
            QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        });
        editor.c().menuSaveAs->trigger();
        // The save message follows the end message directly, although the dialog was shown in the
        // same action.
        QVERIFY(editor.modeller.waitForReceivedContaining(start + "\x01\x03\x01\x04\x04lib1"));
        QVERIFY(!editor.testLibraryExists());
        QVERIFY(QFileInfo::exists(editor.folder.path() + "activelibraries/lib1/Car.xml"));
        QVERIFY(!editor.c().btnStopDokimi->isEnabled());
    }

    void noTest_data()
    {
        QTest::addColumn<bool>("withPicture");
        QTest::addColumn<bool>("fileBlocked");

        // Each row has one obstacle: here the missing picture, in the other row only the blocked
        // file, as that car does have its picture.
        QTest::newRow("no picture") << false << false;
        // A folder where the test file belongs: the file cannot be written.
        QTest::newRow("file not writable") << true << true;
    }

    void noTest()
    {
        QFETCH(bool, withPicture);
        QFETCH(bool, fileBlocked);
        TestModeEditor editor;
        // Makes a folder named Car.xml. This creates the test library too, so only the other row
        // shows that the command itself makes it.
        if (fileBlocked)
            QVERIFY(QDir().mkpath(editor.testFile()));
        editor.newCar(withPicture);
        QTest::mouseClick(editor.c().btndokimi, Qt::LeftButton);
        QVERIFY(!editor.editor->messages.texts.isEmpty());
        // The folder is made before the entity is checked, and stays.
        QVERIFY(editor.testLibraryExists());
        // isFile() is false for the blocking folder as well, so the same check fits both rows.
        QVERIFY(!QFileInfo(editor.testFile()).isFile());
        QVERIFY(editor.c().btndokimi->isEnabled());
        QVERIFY(!editor.c().btnStopDokimi->isEnabled());
        QVERIFY(editor.entityTabVisible());
        QTest::qWait(300);
        QVERIFY(!editor.modeller.received().contains("\x01\x02"));
    }

    void standaloneTestChangesTheCommandsButSendsNothing()
    {
        TestModeEditor editor(QStringList{});
        // startTest() would not fit here: it waits for a start message, and none is sent
        // standalone.
        editor.newCar();
        QTest::mouseClick(editor.c().btndokimi, Qt::LeftButton);
        QVERIFY(QFileInfo(editor.testFile()).isFile());
        QVERIFY(editor.c().btnStopDokimi->isEnabled());
        QTest::mouseClick(editor.c().btnStopDokimi, Qt::LeftButton);
        QVERIFY(!editor.testLibraryExists());
        QVERIFY(editor.c().btndokimi->isEnabled());
        QTest::qWait(300);
        // The modeller was listening all the time, so zero connections means that the editor did
        // not try to reach it.
        QCOMPARE(editor.modeller.connectionCount(), 0);
    }

private:
    // For the whole run: every case uses the fixed ports.
    ModellerPortsLock m_ports;
};

// The cases click real widgets, so the main function has to create a full application with a GUI.
QTEST_MAIN(TestTestMode)
#include "TestTestMode.moc"
