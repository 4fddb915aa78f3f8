/*
 * Checks the main window as a whole: its captions with and without a language file, the commands
 * enabled on each page, the states page, the title, the start parameters and the ways to close it.
 * Each test prepares a program folder, builds a window on it and then acts through menu actions,
 * the window's handlers or the entity manager. Changes made directly on the manager do not pass
 * through the window's commands, so those tests call the page or title handler themselves before
 * they look at the controls.
 */
#include "core/IniFile.h"
#include "model/EntityManager.h"
#include "shell/Tfrmeditor.h"
#include "views/StatesViews.h"
#include "views/TmeKatastaseis.h"
#include "views/TmeOverviewKatastaseis.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/ModellerPortsLock.h"

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSet>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Deliberately incomplete: the tests rely on some keys, such as 130, being absent.
const QByteArray SmallEnglishFile =
    "[frmeditor]\n"
    "1=Load entity\n"
    "8=Entity states\n"
    "9=Entity management\n"
    "25=[Entity picture - click here to choose]\n"
    "51=Entity\n"
    "57=Save\n"
    "62=Property\n"
    "92=Entity Editor\n"
    "93=(not saved)\n"
    "90=Properties\n"
    "104=Ready\n"
    "105=Overview updated\n"
    "106=\"Entity Editor, version \"\n"
    "162=Integer\n"
    "187=Turn a video into pictures\n";

// Asks a yes/no question through the window's own message boxes and answers No;
// returns the captions of the box's buttons as the user reads them.
QSet<QString> questionButtons(Tfrmeditor &window)
{
    QSet<QString> captions;
    // confirmYesNo() blocks until the box is answered, so the answer has to come from a timer
    // running inside the box's own event loop. It looks every 10 ms until a message box is the
    // active modal widget. The lambda refers to locals, which is sound because the timer ends with
    // this function.
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before the click, so that no later tick handles the same box again.
        answer.stop();
        // The ampersands that mark keyboard mnemonics are removed, so "&Yes" is collected as
        // "Yes". text() returns a copy, and the button itself keeps its mark.
        for (QAbstractButton *button : box->buttons())
            captions.insert(button->text().remove(u'&'));
        // The click closes the box, which lets confirmYesNo() return below.
        box->button(QMessageBox::No)->click();
    });
    answer.start();
    window.messages().confirmYesNo(QStringLiteral("?"));
    return captions;
}

} // namespace

// What a window reads at start is whatever the test put in its folder, so the files are written
// before the window is constructed.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void withoutLanguageFileTheBuiltInCaptionsStay()
    {
        // The folder stays empty: no language file, no configuration. The captions are then the
        // Greek ones built into the window.
        ProgramFolder folder;
        Editor editor(folder);
        const EditorControls &c = editor.c();
        QCOMPARE(editor.window.windowTitle(), QStringLiteral("Διαχείριση Οντοτήτων"));
        QCOMPARE(c.N1->title(), QStringLiteral("Οντότητα"));
        QCOMPARE(c.SpeedButton1->toolTip(), QStringLiteral("Φόρτωση οντότητας"));
        QCOMPARE(c.btnSave->toolTip(), QStringLiteral("Αποθηκευση"));
        QCOMPARE(c.pgc1->tabText(c.pgc1->indexOf(c.TabSheetPropertyEdit)),
                 QStringLiteral("Καταστάσεις Οντότητας"));
        QCOMPARE(c.Label2->text(), QStringLiteral("[Εικονίδιο αναπαράστασης - Κάντε κλικ εδώ για επιλογή]"));
        QVERIFY(c.btnImportVideoFrames->toolTip().isEmpty());
        // English is still the language selected, although its file does not exist.
        QCOMPARE(editor.window.LanguageFile, folder.path() + "english2.txt");
        QCOMPARE(editor.window.LanguageName, QStringLiteral("English"));
        // Without a file the texts up to 205 are empty, while 207 carries a built-in English
        // wording.
        for (int key = LanguageTexts::FirstKey; key <= 205; ++key)
            QVERIFY(editor.window.languageTexts().text(key).isEmpty());
        QCOMPARE(editor.window.languageTexts().text(207),
                 QStringLiteral("Choose a library to save the entity in."));
        QVERIFY(!editor.window.isModellerMode());
        QVERIFY(editor.window.entityManager());
        QCOMPARE(editor.window.EditorVersion, QStringLiteral("1.0.1.17"));
        QCOMPARE(editor.window.applicationTitle(), QStringLiteral("Διαχείριση Οντοτήτων"));
        TmeOverviewKatastaseis *overview = editor.window.statesViews()->meOverviewKatastaseis1();
        QCOMPARE(overview->menuEpiskopisi()->text(), QStringLiteral("Επισκόπιση"));
        QCOMPARE(overview->N22()->text(), QStringLiteral("Αλλαγή χρώματος"));
    }

    void languageFileReplacesCaptionsAndHints()
    {
        ProgramFolder folder;
        // A file that exists but lacks keys is a different case from no file at all: a missing key
        // replaces the built-in caption with "{unknown}" instead of leaving it.
        folder.write("english2.txt", SmallEnglishFile);
        Editor editor(folder);
        const EditorControls &c = editor.c();
        QCOMPARE(editor.window.windowTitle(), QStringLiteral("Entity Editor"));
        QCOMPARE(editor.window.applicationTitle(), QStringLiteral("Entity Editor"));
        QCOMPARE(c.N1->title(), QStringLiteral("Entity"));
        QCOMPARE(c.SpeedButton1->toolTip(), QStringLiteral("Load entity"));
        // One text can serve several controls: 57 is both the menu caption and the button's hint,
        // and 8 below is both a hint and the title of a tab.
        QCOMPARE(c.Savemenu->text(), QStringLiteral("Save"));
        QCOMPARE(c.btnSave->toolTip(), QStringLiteral("Save"));
        QCOMPARE(c.btnKatastaseisOntotitas->toolTip(), QStringLiteral("Entity states"));
        QCOMPARE(c.pgc1->tabText(c.pgc1->indexOf(c.TabSheetPropertyEdit)), QStringLiteral("Entity states"));
        QCOMPARE(c.pgc1->tabText(c.pgc1->indexOf(c.TabSheetNewEntity)), QStringLiteral("Entity management"));
        QCOMPARE(c.btnImportVideoFrames->toolTip(), QStringLiteral("Turn a video into pictures"));
        QCOMPARE(editor.window.iconPrompt(), QStringLiteral("[Entity picture - click here to choose]"));
        // Keys missing from the file read "{unknown}", on controls and in the texts.
        QCOMPARE(c.menuitemExit->text(), QStringLiteral("{unknown}"));
        QCOMPARE(editor.window.languageTexts().text(130), QStringLiteral("{unknown}"));
        // The data types took their names from the texts when the manager was made.
        QCOMPARE(editor.window.entityManager()->DataTypes().integer()->DisplayName, QStringLiteral("Integer"));
    }

    // A translator's Windows saves the English file in Windows-1252 (Greek files in
    // Windows-1253, read by the language-text tests).
    void windows1252LanguageFileReadsCorrectly()
    {
        ProgramFolder folder;
        // \xe9 is é, and \x93 and \x94 are the curly quotes, which Latin-1 does not have at these
        // codes, so the result also tells the two encodings apart. A hex escape swallows every hex
        // digit that follows it, so the next character must not be one, as the n of "new" is not.
        folder.write("english2.txt", "[frmeditor]\n51=Entit\xe9 \x93new\x94\n92=x\n");
        Editor editor(folder);
        QCOMPARE(editor.c().N1->title(), QStringLiteral("Entité “new”"));
    }

    void modellerWithUnknownLanguageKeepsBuiltInCaptions()
    {
        const ModellerPortsLock ports;
        ProgramFolder folder;
        // The English file is present, which shows that an unknown language number does not fall
        // back on it.
        folder.write("english2.txt", SmallEnglishFile);
        Editor editor(folder, {"modeller", "9"});
        QVERIFY(editor.window.isModellerMode());
        QVERIFY(editor.window.LanguageFile.isEmpty());
        QVERIFY(editor.window.LanguageName.isEmpty());
        QCOMPARE(editor.c().N1->title(), QStringLiteral("Οντότητα"));
        // The link starts before the parameters are looked at.
        QCOMPARE(editor.window.diagnosticLog().lines().mid(0, 2),
                 (QStringList{"Listening....", "Η παράμετρος ήρθε σωστά!"}));
    }

    void modellerAloneTakesTheConfiguredDefault()
    {
        const ModellerPortsLock ports;
        ProgramFolder folder;
        // In modeller mode without a language number the file comes from the key "def", not from
        // the "standalone" key of the Language menu.
        folder.write("ostrel.cfg", "[languages]\ndef=french2.txt\n");
        folder.write("french2.txt", "[frmeditor]\n51=Entité\n92=Éditeur\n");
        // Upper case here and lower case in the other modeller test: both are accepted.
        Editor editor(folder, {"MODELLER"});
        QCOMPARE(editor.window.LanguageFile, folder.path() + "french2.txt");
        QCOMPARE(editor.window.LanguageName, QStringLiteral("English"));
        QCOMPARE(editor.c().N1->title(), QStringLiteral("Entité"));
        // value() gives an empty string for a log that is too short, so the comparison fails
        // instead of reading past the end.
        QCOMPARE(editor.window.diagnosticLog().lines().value(1), QStringLiteral("Η παράμετρος ήρθε σωστά!"));
    }

    void shippedEnglishFileGivesEnglishCaptions()
    {
        ProgramFolder folder;
        folder.copyFromBuild("english2.txt");
        Editor editor(folder);
        const IniFile english(folder.path() + "english2.txt");
        // The expected caption is read from the shipped file itself, so rewording it does not
        // break the test. The next check makes sure that this text differs from the built-in Greek
        // one.
        QCOMPARE(editor.c().N1->title(), english.readString("frmeditor", "51"));
        QVERIFY(editor.c().N1->title() != QStringLiteral("Οντότητα"));
        QCOMPARE(editor.window.windowTitle(), QStringLiteral("Entity Editor"));
    }

    void questionButtonsFollowTheLanguageFile()
    {
        ProgramFolder folder;
        folder.copyFromBuild("english2.txt");
        folder.copyFromBuild("greek2.txt");
        QVERIFY(QDir(folder.path()).mkdir("translations"));
        folder.copyFromBuild("translations/qtbase_el.qm");
        // No message recorder is passed, so questions open real message boxes, which
        // questionButtons() needs.
        Tfrmeditor window(EditorStart{folder.path(), {}});
        window.show();
        QCOMPARE(questionButtons(window), (QSet<QString>{"Yes", "No"}));

        // A language change through the modeller applies another file the same way.
        window.LanguageFile = folder.path() + "greek2.txt";
        // Setting LanguageFile changes nothing on screen by itself; this call applies it.
        window.applyLanguageFile();
        QCOMPARE(questionButtons(window), (QSet<QString>{"Ναι", "Όχι"}));

        // Going back shows that the Greek button texts are dropped again, and not only added once.
        window.LanguageFile = folder.path() + "english2.txt";
        window.applyLanguageFile();
        QCOMPARE(questionButtons(window), (QSet<QString>{"Yes", "No"}));
    }

    void commandStatesAfterStart_data()
    {
        // The object name by which the control is looked up in the window.
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("enabled");

        QTest::newRow("new entity choice") << "btnNewsingleEntity" << true;
        QTest::newRow("about") << "N7" << true;
        QTest::newRow("exit") << "menuitemExit" << true;
        QTest::newRow("new logical") << "menuNewLogical" << true;
        QTest::newRow("new logical pop-up") << "N6" << true;
        QTest::newRow("save menu") << "Savemenu" << false;
        QTest::newRow("save button") << "btnSave" << false;
        QTest::newRow("save as") << "menuSaveAs" << false;
        QTest::newRow("entity page") << "btnDiaxeirisiOntotitas" << false;
        QTest::newRow("states page") << "btnKatastaseisOntotitas" << false;
        QTest::newRow("new property") << "btnNeaIdiotita" << false;
        QTest::newRow("edit property") << "btnDiorthosiIdiotitas" << false;
        QTest::newRow("delete property") << "btnDeleteIdiotita" << false;
        QTest::newRow("property menu") << "menuIdiotita" << false;
        QTest::newRow("add state") << "btnAddNewKatastasiIdiotitas" << false;
        QTest::newRow("delete state") << "btnDeleteSelectedKatastasiIdiotitas" << false;
        QTest::newRow("edit state") << "btnEditKatastasiIdiotitas" << false;
        QTest::newRow("test") << "btndokimi" << false;
        QTest::newRow("end test") << "btnStopDokimi" << false;
    }

    void commandStatesAfterStart()
    {
        QFETCH(QString, control);
        QFETCH(bool, enabled);
        ProgramFolder folder;
        Editor editor(folder);
        // Searched as a plain QObject because some rows name actions and others widgets. Both have
        // an "enabled" property, which is why it is read by name below.
        QObject *object = editor.window.findChild<QObject *>(control);
        QVERIFY2(object, qPrintable(control));
        QCOMPARE(object->property("enabled").toBool(), enabled);
        // With no entity the page control is hidden and rests on its blank page.
        QVERIFY(!editor.c().pgc1->isVisible());
        QCOMPARE(editor.c().pgc1->currentWidget(), editor.c().TabSheetBlank);
    }

    void refreshCommandsFollowsEntityAndPage()
    {
        ProgramFolder folder;
        Editor editor(folder);
        const EditorControls &c = editor.c();
        TEntityManager &manager = *editor.window.entityManager();

        // The manager is used directly, so nothing has shown the page control yet; the test does
        // that itself and then calls the page handler, which brings the command states up to date.
        manager.NewSimpleEntity();
        c.pgc1->show();
        editor.window.btnDiaxeirisiOntotitasClick();
        QVERIFY(c.pgc1->isTabVisible(c.pgc1->indexOf(c.TabSheetPropertyEdit)));
        QVERIFY(c.Savemenu->isEnabled() && c.btnSave->isEnabled() && c.menuSaveAs->isEnabled());
        QVERIFY(c.btnNeaIdiotita->isEnabled() && c.btnDeleteIdiotita->isEnabled());
        QVERIFY(c.menuIdiotita->isEnabled());
        // State commands belong to the states page and property commands to the entity page, so
        // each group is off while the other page is open.
        QVERIFY(!c.btnAddNewKatastasiIdiotitas->isEnabled());

        editor.window.btnKatastaseisOntotitasClick();
        QVERIFY(!c.btnNeaIdiotita->isEnabled());
        QVERIFY(!c.menuIdiotita->isEnabled());
        QVERIFY(c.btnAddNewKatastasiIdiotitas->isEnabled());
        QVERIFY(c.btnEditKatastasiIdiotitas->isEnabled());

        // A plain entity has no states page: the tab disappears and the property commands stay off
        // even on the entity page.
        manager.NewPlainEntity();
        editor.window.btnDiaxeirisiOntotitasClick();
        QVERIFY(!c.pgc1->isTabVisible(c.pgc1->indexOf(c.TabSheetPropertyEdit)));
        QVERIFY(!c.btnNeaIdiotita->isEnabled());

        // Clearing drops the entity, hides the pages and turns off the commands that need an
        // entity.
        editor.window.ClearEditor();
        QVERIFY(!manager.Entity);
        QVERIFY(!c.pgc1->isVisible());
        QVERIFY(!c.btnSave->isEnabled() && !c.Savemenu->isEnabled());
        QVERIFY(!c.btnDiaxeirisiOntotitas->isEnabled());
    }

    void statesPageHostsTheStatesViews()
    {
        ProgramFolder folder;
        folder.write("english2.txt", SmallEnglishFile);
        Editor editor(folder);
        const EditorControls &c = editor.c();
        StatesViews *views = editor.window.statesViews();
        QVERIFY(views);
        QVERIFY(c.gridArea->isAncestorOf(views->strgrKatastaseisOntotitas()));
        QVERIFY(c.overviewArea->isAncestorOf(views->meOverviewKatastaseis1()));

        TEntityManager &manager = *editor.window.entityManager();
        // A new simple entity already has one property with one state. Splitting that state makes
        // two, and AddProperty() adds a second property with a single state.
        manager.NewSimpleEntity();
        manager.Entity->Properties[0]->SplitState(0);
        manager.Entity->AddProperty();
        c.pgc1->show();
        editor.window.btnKatastaseisOntotitasClick();
        QCOMPARE(c.StatusBar1->currentMessage(), QStringLiteral("Ready"));
        // Called directly so that the test need not wait for the refresh timer.
        views->refreshOverview();
        QCOMPARE(c.StatusBar1->currentMessage(), QStringLiteral("Overview updated"));
        // Two properties of 2 and 1 states: rows {p}, {q}, {p,q} with 2 + 1 + 2 cells.
        QCOMPARE(views->combinations().GroupCount(), 3);
        QCOMPARE(views->combinations().TotalCombinations(), qint64(5));

        // Back to the entity page and to the states page by its tab, as a user does.
        editor.window.btnDiaxeirisiOntotitasClick();
        // Emptied so that the "Ready" found below must come from changing the tab and is not left
        // over.
        c.StatusBar1->clearMessage();
        // Added while the states page is not showing. The three rows checked below match the three
        // properties, so the grid was rebuilt on the way back.
        manager.Entity->AddProperty();
        c.pgc1->setCurrentWidget(c.TabSheetPropertyEdit);
        QCOMPARE(c.StatusBar1->currentMessage(), QStringLiteral("Ready"));
        QCOMPARE(views->strgrKatastaseisOntotitas()->cells().rowCount(), 3);
        QVERIFY(c.btnAddNewKatastasiIdiotitas->isEnabled());

        editor.window.ClearEditor();
        QCOMPARE(views->combinations().GroupCount(), 0);
        // A refresh still pending would run after the entity has gone.
        QVERIFY(!views->TimerTriggerRefreshKatastaseis().isActive());
    }

    void windowTitleFollowsTheEntity()
    {
        ProgramFolder folder;
        folder.write("english2.txt", SmallEnglishFile);
        Editor editor(folder);
        TEntityManager &manager = *editor.window.entityManager();
        manager.NewSimpleEntity();
        // The title does not follow the name by itself in this test; rebuildWindowTitle() puts it
        // together.
        manager.Entity->Name = QStringLiteral("Car");
        editor.window.rebuildWindowTitle();
        // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it unreplaced, so
        // it belongs in the expected text. Without a file name text 93 stands at the end,
        // otherwise the path in parentheses.
        QCOMPARE(editor.window.windowTitle(), QStringLiteral("Entity Editor - <Car>[*] (not saved)"));
        manager.FileName = QStringLiteral("/lib/Car.xml");
        editor.window.rebuildWindowTitle();
        QCOMPARE(editor.window.windowTitle(), QStringLiteral("Entity Editor - <Car>[*] (/lib/Car.xml)"));
    }

    void aboutShowsTextAndVersionWithNothingBetween()
    {
        ProgramFolder folder;
        folder.write("english2.txt", SmallEnglishFile);
        Editor editor(folder);
        editor.c().N7->trigger();
        // Text 106 is quoted in the file so that its final space survives; the version follows it
        // directly.
        QCOMPARE(editor.messages.texts, QStringList{"Entity Editor, version 1.0.1.17"});
    }

    void windowHandleTimerFiresOnce()
    {
        ProgramFolder folder;
        Editor editor(folder);
        // The timer is already running when the spy is attached, but its 3000 ms leave time for
        // that.
        QSignalSpy due(&editor.window, &Tfrmeditor::windowHandleDue);
        QVERIFY(editor.window.windowHandleTimer().isActive());
        QCOMPARE(editor.window.windowHandleTimer().interval(), 3000);
        QVERIFY(editor.window.windowHandleTimer().isSingleShot());
        QVERIFY(due.wait(10000));
        // Lets a second signal sent right after the first show up. A repeat after another 3000 ms
        // is ruled out by the single-shot check.
        QTest::qWait(200);
        QCOMPARE(due.count(), 1);
        QVERIFY(!editor.window.windowHandleTimer().isActive());
    }

    void openOptionLoadsTheFileStandalone_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("XML") << "simple.xml";
        QTest::newRow("MOF") << "simple.mof";
    }

    void openOptionLoadsTheFileStandalone()
    {
        QFETCH(QString, file);
        ProgramFolder folder;
        const QString path = folder.path() + "files/" + file;
        QVERIFY(QDir().mkpath(folder.path() + "files"));
        // Works on a copy in the test's own folder, so the stored sample stays untouched.
        QVERIFY(QFile::copy(QStringLiteral(OSTREL_SAVED_ENTITIES "/") + file, path));
        Editor editor(folder, {"--open", path});
        // Keeps events running until the name matches, because the load need not be finished when
        // the constructor returns.
        QTRY_COMPARE(editor.window.entityManager()->FileName, path);
        // Both formats hold the same entity, so one expected name serves both rows.
        QCOMPARE(editor.window.entityManager()->Entity->Name, QStringLiteral("Αυτοκίνητο"));
        QVERIFY(editor.c().pgc1->isVisible());
        QVERIFY(!editor.window.isModellerMode());
        // No connection was tried, and the listener, which logs "Listening...." when it
        // opens its port, never started.
        QVERIFY(!editor.window.LinkStarted);
        QVERIFY(editor.window.diagnosticLog().lines().isEmpty());
        // The opened file becomes the first entry of the recent list.
        QCOMPARE(IniFile(folder.path() + "ostrel.cfg").readString("recused", "1", ""), path);
    }

    void openOptionWithoutAFileStartsEmpty()
    {
        ProgramFolder folder;
        Editor editor(folder, {"--open"});
        // Gives a load put off until after the start time to run; otherwise the checks could pass
        // too early.
        QTest::qWait(50);
        QVERIFY(!editor.window.entityManager()->Entity);
        QVERIFY(!editor.window.isModellerMode());
        QVERIFY(editor.messages.texts.isEmpty());
    }

    void menusShowTheShortcuts_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("keys"); // as the menu shows them
        QTest::newRow("new simple entity") << "menuNewPosotiki" << "Ctrl+N";
        QTest::newRow("load") << "LoadMenu" << "Ctrl+O";
        QTest::newRow("save") << "Savemenu" << "Ctrl+S";
        QTest::newRow("save as") << "menuSaveAs" << "Ctrl+Shift+S";
        QTest::newRow("close") << "N15" << "Ctrl+W";
        QTest::newRow("exit") << "menuitemExit" << "Ctrl+Q";
        QTest::newRow("new property") << "menunewIdiotita" << "Ins";
        QTest::newRow("edit property") << "N11" << "F2";
        QTest::newRow("delete property") << "N14" << "Del";
    }

    void menusShowTheShortcuts()
    {
        QFETCH(QString, action);
        QFETCH(QString, keys);
        ProgramFolder folder;
        Editor editor(folder, {});
        const auto *item = editor.window.findChild<QAction *>(action);
        QVERIFY(item);
        // PortableText gives the same key names on every platform and in every language, whereas
        // the native form may use symbols or translated names.
        QCOMPARE(item->shortcut().toString(QKeySequence::PortableText), keys);
    }

    void quitKeyClosesTheWindow()
    {
        ProgramFolder folder;
        Editor editor(folder, {});
        // Shortcuts reach only the active window, so the key has to wait for activation.
        QVERIFY(QTest::qWaitForWindowActive(&editor.window));
        QTest::keyClick(&editor.window, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!editor.window.isVisible());
    }

    void exitClosesTheWindow()
    {
        ProgramFolder folder;
        Editor editor(folder);
        // Gives the last check something to prove: at start the entity is null anyway, and only
        // one that existed can show that closing releases it.
        editor.window.entityManager()->NewSimpleEntity();
        editor.c().menuitemExit->trigger();
        QVERIFY(!editor.window.isVisible());
        QVERIFY(!editor.window.entityManager()->Entity);
    }
};

// Supplies main() with the application object the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"
