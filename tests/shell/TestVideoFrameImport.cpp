#include "tests/capture/ModalAnswers.h"
#include "tests/capture/media/TestVideos.h"
#include "tests/libraries/DialogDriver.h"
#include "tests/registration/StagedProgramFolder.h"
#include "tests/support/EditorFixture.h"

#include "capture/control/VantroopControl.h"
#include "registration/ControlRegistry.h"
#include "shell/IconPanel.h"
#include "shell/LanguageMenu.h"
#include "shell/TUserControl1.h"
#include "views/IconListWidget.h"

#include <QAction>
#include <algorithm>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

const QString UserControl1Class = QLatin1String(Vantroop::ClassId);
const QString IconFolderText = QStringLiteral("Icon folder "); // text 96 of english2.txt

// The registrar and the control with its language files, as the program folder holds them.
void stageControls(const ProgramFolder &folder)
{
    folder.copyFromBuild(QStringLiteral("regsvr32"));
    QVERIFY(QDir().mkpath(folder.path() + QStringLiteral("ctrls")));
    const QDir built(qEnvironmentVariable("OSTREL_PROGRAM_DIR") + QStringLiteral("/ctrls"));
    for (const QString &name : built.entryList(QDir::Files))
        folder.copyFromBuild(QStringLiteral("ctrls/") + name);
}

void click(QWidget &form, const char *button)
{
    form.findChild<QPushButton *>(QString::fromLatin1(button))->click();
}

void type(QWidget &form, const char *box, const QString &text)
{
    form.findChild<QLineEdit *>(QString::fromLatin1(box))->setText(text);
}

QStringList iconNames(const IconListWidget &list)
{
    QStringList names;
    for (int row = 0; row < list.count(); ++row)
        names.append(list.item(row)->text());
    names.sort();
    return names;
}

} // namespace

// The editor's import command with the real control, created through the registry of
// a configuration folder of the test's own, and its wizard driven as a user drives it.
class TestVideoFrameImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_videos.isValid());
        m_video = m_videos.filePath(QStringLiteral("walk.avi"));
        QVERIFY(!TestVideos::make(m_video, TestVideos::availableFormats().first()).isEmpty());
    }

    void init()
    {
        m_config = std::make_unique<OwnConfigFolder>();
        QVERIFY(m_config->isValid());
    }

    void withoutCtrlsTheEditorStartsSilentlyAndImportSays188()
    {
        ProgramFolder folder;
        folder.copyFromBuild(QStringLiteral("english2.txt"));
        Editor editor(folder);
        QVERIFY(!editor.window.captureControl());
        QCOMPARE(editor.messages.texts, QStringList());
        editor.c().btnImportVideoFrames->click();
        QCOMPARE(editor.messages.texts,
                 QStringList{QStringLiteral("The video frame capture component is not available.")});
    }

    void theRegisteredControlIsCreatedByItsClassHidden()
    {
        ProgramFolder folder;
        stageControls(folder);
        Editor editor(folder);
        // The control comes once the window has been painted.
        QTRY_VERIFY(editor.window.captureControl());
        QCOMPARE(ControlRegistry().pathOf(UserControl1Class),
                 folder.path() + QStringLiteral("ctrls/vantroop.ocx"));
        TUserControl1 *control = editor.window.captureControl();
        QVERIFY(control);
        QCOMPARE(control->widget()->parentWidget(), editor.c().pnlImagesTouse);
        QVERIFY(control->widget()->isHidden());
        QVERIFY(editor.c().btnImportVideoFrames->isEnabled());
        QCOMPARE(editor.messages.texts, QStringList());
    }

    void importListsTheFramesAndASecondImportReplacesThem()
    {
        ProgramFolder folder;
        folder.copyFromBuild(QStringLiteral("english2.txt"));
        stageControls(folder);
        Editor editor(folder);
        // The control comes once the window has been painted.
        QTRY_VERIFY(editor.window.captureControl());
        const EditorControls &c = editor.c();
        const QString first = m_videos.filePath(QStringLiteral("first frames"));
        importFrames(editor, first, QStringLiteral("1"));
        // Four seconds of video at a step of one second: five frames, the end included.
        QCOMPARE(iconNames(*c.lvIcons),
                 (QStringList{"Capture0000.jpg", "Capture1000.jpg", "Capture2000.jpg",
                              "Capture3000.jpg", "Capture4000.jpg"}));
        QCOMPARE(c.pnlIconPath->toolTip(), first);
        QCOMPARE(c.lvIcons->fileOf(c.lvIcons->item(0)), first + QStringLiteral("/Capture0000.jpg"));
        c.menuEpiskopisiEikonidiwn->trigger();
        QVERIFY(c.lvIcons->hasThumbnails());

        const QString second = m_videos.filePath(QStringLiteral("second frames"));
        importFrames(editor, second, QStringLiteral("2"));
        QCOMPARE(iconNames(*c.lvIcons),
                 (QStringList{"Capture0000.jpg", "Capture2000.jpg", "Capture4000.jpg"}));
        QCOMPARE(c.pnlIconPath->toolTip(), second);
        QVERIFY(!c.lvIcons->hasThumbnails());
        QCOMPARE(c.lvIcons->viewMode(), QListView::ListMode);

        // The next folder choice starts in the imported folder.
        QString pickerStart;
        DialogDriver::onNextModal<QFileDialog>([&pickerStart](QFileDialog &picker) {
            pickerStart = picker.directory().absolutePath();
            picker.reject();
        });
        c.btnSelectImageDirectory->click();
        QCOMPARE(pickerStart, second);
        QCOMPARE(editor.messages.texts, QStringList());
    }

    void aSecondImportDisablesTheAssignmentUntilAPictureIsChosen()
    {
        ProgramFolder folder;
        folder.copyFromBuild(QStringLiteral("english2.txt"));
        stageControls(folder);
        Editor editor(folder);
        // The control comes once the window has been painted.
        QTRY_VERIFY(editor.window.captureControl());
        const EditorControls &c = editor.c();
        importFrames(editor, m_videos.filePath(QStringLiteral("assign first")), QStringLiteral("2"));
        DialogDriver::clickRow(*c.lvIcons, 0);
        QVERIFY(c.btnCompleteIconAssign->isEnabled());

        importFrames(editor, m_videos.filePath(QStringLiteral("assign second")), QStringLiteral("2"));

        QVERIFY(!c.btnCompleteIconAssign->isEnabled());
        QVERIFY(!editor.window.iconPanel()->SelectedIcon());
        DialogDriver::clickRow(*c.lvIcons, 0);
        QVERIFY(c.btnCompleteIconAssign->isEnabled());
    }

    // The wizard speaks the language the editor names: the one the modeller set, or
    // standalone the one chosen in the Language menu.
    void wizardSpeaksTheEditorsLanguage_data()
    {
        QTest::addColumn<QString>("languageName"); // set as the modeller's message sets it
        QTest::addColumn<QString>("menuItem");     // else chosen in the Language menu
        QTest::addColumn<QString>("wizardTitle");
        QTest::addColumn<QString>("controlLanguage");
        QTest::newRow("no name") << "" << "" << "Vantroop Wizard" << "English";
        QTest::newRow("Greek by name") << "Greek" << "" << "Οδηγός Vantroop" << "Greek";
        QTest::newRow("Greek from the menu") << "" << "Ελληνικά" << "Οδηγός Vantroop" << "Greek";
        QTest::newRow("French from the menu") << "" << "Français" << "Assistant Vantroop" << "French";
        QTest::newRow("English from the menu") << "" << "English" << "Vantroop Wizard" << "English";
    }

    void wizardSpeaksTheEditorsLanguage()
    {
        QFETCH(QString, languageName);
        QFETCH(QString, menuItem);
        QFETCH(QString, wizardTitle);
        QFETCH(QString, controlLanguage);
        ProgramFolder folder;
        stageControls(folder);
        // The menu takes a language only with its file.
        for (const char *file : {"english2.txt", "greek2.txt", "french2.txt"})
            folder.copyFromBuild(QString::fromLatin1(file));
        Editor editor(folder);
        // The control comes once the window has been painted.
        QTRY_VERIFY(editor.window.captureControl());
        if (menuItem.isEmpty()) {
            editor.window.LanguageName = languageName;
        } else {
            QAction *item = languageItem(editor.window, menuItem);
            QVERIFY(item);
            item->trigger();
        }
        QString title;
        QString language;
        ModalAnswers::onModal(QStringLiteral("frmwiz"), [&](QWidget &wizard) {
            title = wizard.windowTitle();
            language = editor.window.captureControl()->application_language();
            click(wizard, "Cmdcancel");
        });
        editor.c().btnImportVideoFrames->click();
        QCOMPARE(title, wizardTitle);
        QCOMPARE(language, controlLanguage);
    }

    void wizardLeftBeforeAFolderEmptiesTheList()
    {
        ProgramFolder folder;
        stageControls(folder);
        const QString pictures = folder.path() + QStringLiteral("pictures");
        folder.picture(QStringLiteral("pictures/a.jpg"));
        Editor editor(folder);
        // The control comes once the window has been painted.
        QTRY_VERIFY(editor.window.captureControl());
        const EditorControls &c = editor.c();
        answerNextFolderPicker(pictures);
        c.btnSelectImageDirectory->click();
        QCOMPARE(c.lvIcons->count(), 1);

        ModalAnswers::onModal(QStringLiteral("frmwiz"), [](QWidget &wizard) {
            click(wizard, "Cmdcancel");
        });
        c.btnImportVideoFrames->click();
        QCOMPARE(c.lvIcons->count(), 0);
        QCOMPARE(c.pnlIconPath->text(), QStringLiteral("-"));
        QCOMPARE(c.pnlIconPath->toolTip(), QString());
        QCOMPARE(c.lvIcons->folder(), QString());
        QVERIFY(!editor.window.iconPanel()->SelectedIcon());
        // No folder was used, so the next choice starts in the last one that was.
        QString startedIn;
        answerNextFolderPicker(QString(), &startedIn);
        c.btnSelectImageDirectory->click();
        QCOMPARE(startedIn, pictures);
    }

    void aLongFolderShowsItsEndWithTheWholeAsHint()
    {
        ProgramFolder folder;
        folder.copyFromBuild(QStringLiteral("english2.txt"));
        stageControls(folder);
        Editor editor(folder);
        // The control comes once the window has been painted.
        QTRY_VERIFY(editor.window.captureControl());
        QString long75 = m_videos.path() + u'/';
        long75 += QString(75 - long75.size(), u'f');
        QCOMPARE(long75.size(), 75);
        // Cancelled after step 2: the wizard has its folder, but no frames.
        ModalAnswers::onModal(QStringLiteral("frmwiz"), [&](QWidget &wizard) {
            toStep3(wizard, long75);
            click(wizard, "Cmdcancel");
        });
        editor.c().btnImportVideoFrames->click();
        const FolderLine &line = *editor.c().pnlIconPath;
        QVERIFY2(line.text().startsWith(IconFolderText.trimmed()), qPrintable(line.text()));
        QVERIFY2(line.text().endsWith(QStringLiteral("ffff)")), qPrintable(line.text()));
        QCOMPARE(line.toolTip(), long75);
        QCOMPARE(line.accessibleDescription(), long75);
        QCOMPARE(editor.c().lvIcons->count(), 0);
    }

private:
    // From the start page with the test video and the output folder to the capture page.
    void toStep3(QWidget &wizard, const QString &frames)
    {
        click(wizard, "cmdnext");
        type(wizard, "txtFields(1)", m_video);
        click(wizard, "cmdnext");
        type(wizard, "txtFields(6)", frames);
        click(wizard, "cmdnext");
    }

    // Through the wizard with the test video into the folder, frames at the step in
    // seconds, then Finish.
    void importFrames(Editor &editor, const QString &frames, const QString &step)
    {
        ModalAnswers::onModal(QStringLiteral("frmwiz"), [&](QWidget &wizard) {
            toStep3(wizard, frames);
            type(wizard, "Text2", step);
            click(wizard, "chameleonButton4");
            click(wizard, "cmdnext");
            click(wizard, "cmdfinish");
        });
        editor.c().btnImportVideoFrames->click();
        QVERIFY(!QApplication::activeModalWidget());
    }

    QTemporaryDir m_videos;
    QString m_video;
    std::unique_ptr<OwnConfigFolder> m_config;
};

QTEST_MAIN(TestVideoFrameImport)
#include "TestVideoFrameImport.moc"
