/*
 * Follows the recovery copy of unsaved work through its life: an editor writes it as image.cbor
 * into a folder of its own, removes it when the work is given up or undone, and at its start
 * offers a copy that another editor left behind. Folders provides the disk, Window is an editor
 * running on it with recorded messages, and leaveRover() leaves a copy as an editor that ended
 * unexpectedly would. An interval of 3600 keeps the timer out of the way, so the test decides when
 * a copy is written. Folders has to be made before a Window and outlive it.
 */
#include "core/LanguageTexts.h"
#include "model/EntityManager.h"
#include "shell/EditCommands.h"
#include "shell/PropertyCommands.h"
#include "shell/RecoveryCopy.h"
#include "shell/RecoveryKeeper.h"
#include "tests/support/EditorFixture.h"
#include "views/OverviewCombinations.h"
#include "views/StatesViews.h"
#include "tests/support/ModellerPortsLock.h"
#include "views/OverviewCombinations.h"
#include "views/StatesViews.h"
#include "views/TmeKatastaseis.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTcpSocket>
#include <QToolButton>

#include <functional>

#include <sys/stat.h>

using Answer = UserMessages::Answer;

namespace {

// %1 takes the entity's name and %2 the time of the copy. The wording has to equal the English
// text the editor shows, so a change there is needed here too.
const QString Question = QStringLiteral(
    "The editor ended unexpectedly while the entity \"%1\" had unsaved changes. A recovery copy "
    "from %2 was kept. Do you want to restore it? (\"No\" deletes the copy.)");
const QString WriteFailure = QStringLiteral("The recovery copy of the unsaved changes could not be written: ");
const QString Unreadable = QStringLiteral("The recovery copy in %1 cannot be read and was left where it is: ");

// The time a test gives a copy it leaves behind, and how the question names it.
const QDateTime Written(QDate(2026, 12, 21), QTime(17, 30));
const QString WrittenInEnglish = QStringLiteral("21 December 2026, 17:30");

// A program folder with the English texts and a recovery interval, and a recovery
// folder of the test's own.
struct Folders
{
    // The interval is in seconds: 1 gives a timer of 1000 ms, and 0 turns the writing of copies
    // off.
    explicit Folders(int interval = 1)
    {
        program.copyFromBuild("english2.txt");
        program.write("ostrel.cfg", "[recovery]\ninterval=" + QByteArray::number(interval) + '\n');
    }

    EditorStart start(const QStringList &parameters = {}) const
    {
        return {program.path(), parameters, {}, recovery.path()};
    }
    // A copy has a subfolder to itself, so counting subfolders counts copies. A folder that holds
    // just a lock is counted as well.
    QStringList copyFolders() const
    {
        QStringList folders;
        for (const QString &name : QDir(recovery.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            folders.append(recovery.path() + u'/' + name);
        return folders;
    }
    int copiesOnDisk() const { return int(copyFolders().size()); }
    // With no copy there, value(0) gives an empty string and not an index error, and the path
    // becomes "/image.cbor", which the existence checks take as no image.
    QString image() const { return copyFolders().value(0) + "/image.cbor"; }

    ProgramFolder program;
    QTemporaryDir recovery;
};

// Messages recorded, and a look at the window while a question is asked.
class WatchingMessages : public RecordingUserMessages
{
public:
    // Runs the callback before the recorded answer is given, so it sees the window as it is while
    // the user is being asked.
    bool confirmYesNo(const QString &text) override
    {
        if (duringQuestion)
            duringQuestion();
        return RecordingUserMessages::confirmYesNo(text);
    }

    std::function<void()> duringQuestion;
};

struct Window
{
    // Answers and callback are put in place before show(), because the question about a left copy
    // has already been asked when this constructor returns; the tests check it right after.
    explicit Window(const Folders &folders, QList<Answer> answers = {}, const QStringList &parameters = {},
                    std::function<void(Tfrmeditor &)> duringQuestion = {})
        : window(folders.start(parameters), &messages)
    {
        for (Answer answer : answers)
            messages.answerNext(answer);
        // The stored callback holds this, so a Window has to stay at the address where it was
        // made. It adds the editor window, which confirmYesNo() does not know.
        if (duringQuestion)
            messages.duringQuestion = [this, duringQuestion] { duringQuestion(window); };
        window.setFileDialogs(&dialogs);
        window.show();
    }

    const EditorControls &c() const { return window.controls(); }
    TEntityManager &manager() const { return *window.entityManager(); }
    // Writing may go on after writeNow() returns; without the wait a look at the disk could come
    // too early.
    void writeNow()
    {
        window.recovery().writeNow();
        window.recovery().waitForWrites();
    }

    // A new simple entity "Rover" with a second property, made through the commands.
    void editRover()
    {
        c().menuNewPosotiki->trigger();
        c().edtentityname->setText(QStringLiteral("Rover"));
        c().btnNeaIdiotita->click();
    }

    // Messages and dialogs are declared before the window, which is given pointers to both.
    // Members are destroyed in reverse order, so both still exist while the window ends.
    WatchingMessages messages;
    RecordingFileDialogs dialogs;
    Tfrmeditor window;
};

// Tells whether a copy was written again: a new image file has another inode, an untouched one
// keeps its number. 0 means that the file could not be found, so a test has to rule out 0 before
// comparing.
ino_t inodeOf(const QString &path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// A copy of rover, dated Written, left by an editor that has gone.
void leaveRover(const Folders &folders, const QString &fileName = {}, const QString &name = "Rover")
{
    {
        // The No is kept ready for a question about unsaved changes when this editor ends.
        Window crashed(folders, {Answer::No});
        crashed.editRover();
        // Set on the entity itself and not typed, so that an empty name can get into the copy too.
        crashed.manager().Entity->Name = name;
        // This copy belongs to the test and not to the editor's own keeper, so the editor does not
        // remove it when it ends. Once the object is gone, nobody holds the copy and the next
        // editor can find it.
        RecoveryCopy copy(folders.recovery.path());
        QVERIFY(copy.write(EntitySnapshot::of(*crashed.manager().Entity, crashed.manager().context()),
                           fileName));
    }
    for (const QString &folder : folders.copyFolders()) {
        QFile image(folder + "/image.cbor");
        // setFileTime() needs an open file, and ReadWrite opens it without cutting off its
        // content.
        QVERIFY(image.open(QIODevice::ReadWrite));
        QVERIFY(image.setFileTime(Written, QFileDevice::FileModificationTime));
    }
}

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT

private slots:
    void timerWritesWhileModifiedAndSaveOrCloseRemove()
    {
        Folders folders;
        Window editor(folders);
        QCOMPARE(editor.window.recovery().timer().interval(), 1000);
        editor.editRover();
        // Runs the event loop while it waits, so that the timer itself writes the copy; writeNow()
        // is not called here.
        QTRY_VERIFY(QFileInfo::exists(folders.image()));
        // Closing with No gives the work up.
        editor.messages.answerNext(Answer::No);
        editor.c().N15->trigger();
        editor.window.recovery().waitForWrites();
        QVERIFY(!QFileInfo::exists(folders.image()));
        // Undoing back to the save point leaves no unsaved work either.
        editor.editRover();
        editor.writeNow();
        QVERIFY(QFileInfo::exists(folders.image()));
        while (editor.window.editCommands()->history().stack().canUndo())
            editor.c().menuAnairesi->trigger();
        editor.window.recovery().waitForWrites();
        QVERIFY(!QFileInfo::exists(folders.image()));
    }

    void anUnchangedEntityIsNotWrittenAgain()
    {
        Folders folders(3600);
        Window editor(folders);
        editor.editRover();
        editor.writeNow();
        const ino_t first = inodeOf(folders.image());
        QVERIFY(first != 0);
        // Nothing was edited since the last write, so the same file has to be there afterwards.
        editor.writeNow();
        QCOMPARE(inodeOf(folders.image()), first);
        // Typing merges into one step of the history, and is a change all the same.
        QTest::keyClick(editor.c().edtentityname, Qt::Key_X);
        QTest::keyClick(editor.c().edtentityname, Qt::Key_Y);
        editor.writeNow();
        const ino_t typed = inodeOf(folders.image());
        QVERIFY(typed != first);
        // Z joins the typing step that the copy already holds with X and Y. A check that just
        // counted the steps of the history would miss it.
        QTest::keyClick(editor.c().edtentityname, Qt::Key_Z);
        editor.writeNow();
        QVERIFY(inodeOf(folders.image()) != typed);
        // A copy that a running editor still holds must not count as left behind.
        const QList<RecoveryCopy::Left> none = RecoveryCopy::leftBehind(folders.recovery.path());
        QVERIFY(none.isEmpty());
    }

    void theCopyHoldsTheEntityAfterEveryKindOfEdit_data()
    {
        QTest::addColumn<QString>("edits");
        // n: rename, s: new state, d: state deletion, p: property deletion, u: undo, r: redo.
        QTest::newRow("rename") << "n";
        QTest::newRow("new state") << "s";
        QTest::newRow("state deletion") << "d";
        QTest::newRow("property deletion") << "p";
        QTest::newRow("state deletion undone") << "du";
        QTest::newRow("property deletion undone and redone") << "pur";
        // s adds a state, u takes it back and n renames from there: the copy must have the new
        // name and must not have the undone state.
        QTest::newRow("rename after an undone state") << "sun";
    }
    // The window hands over the history's snapshot, which must be the entity as it is.
    void theCopyHoldsTheEntityAfterEveryKindOfEdit()
    {
        QFETCH(QString, edits);
        Folders folders(3600);
        Window editor(folders);
        editor.editRover();
        editor.c().btnKatastaseisOntotitas->click();
        StatesViews &views = *editor.window.statesViews();
        views.strgrKatastaseisOntotitas()->selectCell(1, 1);
        editor.c().btnAddNewKatastasiIdiotitas->click();
        // Builds the overview at once and does not wait for its pending refresh, so that the
        // combinations used below exist.
        views.refreshOverview();
        // An entity state on every combination of the second row, and one on the first.
        for (const OverviewCell &cell : {OverviewCell{1, 3}, OverviewCell{2, 3}, OverviewCell{1, 1}})
            views.combinations().AssignIconToCombination(cell.column, cell.row, "a.jpg");
        // The icons were assigned directly in the views, past the commands, so the step has to be
        // recorded by hand to get into the history's snapshot.
        editor.window.recordEdit(EditStep::Assignment);
        for (const QChar edit : edits) {
            if (edit == u'n') {
                QTest::keyClick(editor.c().edtentityname, Qt::Key_N);
            } else if (edit == u's' || edit == u'd') {
                // Selects the cell again before each command, because an earlier edit may have
                // changed the grid.
                views.strgrKatastaseisOntotitas()->selectCell(1, 1);
                QAbstractButton *button = edit == u's' ? editor.c().btnAddNewKatastasiIdiotitas
                                                       : editor.c().btnDeleteSelectedKatastasiIdiotitas;
                button->click();
            } else if (edit == u'p') {
                editor.window.SelectedProperty = 0;
                // The deletion asks first, so the Yes has to be waiting. The command is called
                // directly and so does not depend on a control being enabled while the states page
                // is shown.
                editor.messages.answerNext(Answer::Yes);
                editor.window.propertyCommands().menuDiagrafiIdiotitasClick();
            } else {
                (edit == u'u' ? editor.c().menuAnairesi : editor.c().menuEpanalipsi)->trigger();
            }
        }
        editor.writeNow();
        QFile file(folders.image());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString error;
        const std::optional<RecoveryImage> image = RecoveryImage::fromCbor(file.readAll(), error);
        QVERIFY2(image, qPrintable(error));
        // Compares what was read back from disk with a new snapshot of the live entity, so a stale
        // step of the history and a loss in the CBOR form would both show.
        QVERIFY(image->entity == EntitySnapshot::of(*editor.manager().Entity, editor.manager().context()));
    }

    void aFailedWriteIsToldOnce()
    {
        Folders folders(3600);
        // The recovery folder cannot be made: a file has its name.
        folders.program.write("not-a-folder", "x");
        RecordingUserMessages messages;
        // Built without Window, which takes its recovery folder from Folders and could not be
        // given this unusable path.
        Tfrmeditor window(EditorStart{folders.program.path(), {}, {}, folders.program.path() + "not-a-folder"},
                          &messages);
        window.show();
        const EditorControls &c = window.controls();
        c.menuNewPosotiki->trigger();
        c.edtentityname->setText(QStringLiteral("Rover"));
        window.recovery().writeNow();
        window.recovery().waitForWrites();
        // The failure may reach the messages through the event loop after the write has ended, so
        // this check waits for it.
        QTRY_COMPARE(messages.texts.filter(WriteFailure).size(), 1);
        // An unchanged entity is not written again, so without this edit the second writeNow()
        // would not fail and the test would prove nothing.
        c.btnNeaIdiotita->click();
        window.recovery().writeNow();
        window.recovery().waitForWrites();
        QTest::qWait(50);
        QCOMPARE(messages.texts.filter(WriteFailure).size(), 1);
        QVERIFY(messages.texts.filter(WriteFailure)[0].startsWith(WriteFailure));
        QVERIFY(messages.texts.filter(WriteFailure)[0].size() > WriteFailure.size());
    }

    void cleanEndLeavesNothing()
    {
        Folders folders;
        {
            // No copy exists at the start, so nothing is asked then, and the No is left for the
            // question at close().
            Window editor(folders, {Answer::No});
            editor.editRover();
            editor.writeNow();
            QCOMPARE(folders.copiesOnDisk(), 1);
            editor.window.close();
        }
        QCOMPARE(folders.copiesOnDisk(), 0);
    }

    void intervalZeroKeepsNoCopies()
    {
        Folders folders(0);
        Window editor(folders);
        editor.editRover();
        editor.writeNow();
        QCOMPARE(folders.copiesOnDisk(), 0);
        QVERIFY(!editor.window.recovery().timer().isActive());
    }

    void aFolderWithOnlyALockIsCleanedWhateverTheInterval()
    {
        Folders folders(0);
        // A lock without an image holds no work to offer, so the folder has to go without a
        // question. Interval 0 stops the writing of copies, not this clearing at the start.
        QVERIFY(QDir().mkpath(folders.recovery.path() + "/gone-editor"));
        QFile lock(folders.recovery.path() + "/gone-editor/lock");
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write("999999999\nostrel\n\n");
        lock.close();
        Window editor(folders);
        QVERIFY(editor.messages.questions.isEmpty());
        QCOMPARE(folders.copiesOnDisk(), 0);
    }

    void yesOpensTheCopyAsAModifiedEntityOfItsFile()
    {
        Folders folders(3600); // only the copies the test writes
        // Just a path: the test does not create the file. The copy carries it along, and the
        // library name lib1 comes from the folder the file is in.
        const QString file = folders.program.path() + "activelibraries/lib1/Rover.xml";
        const QString picture = folders.program.picture("pictures/rover.jpg");
        EntitySnapshot written;
        {
            // An editor that ends without removing its copy leaves it behind.
            Window crashed(folders);
            crashed.editRover();
            crashed.manager().FileName = file;
            crashed.dialogs.pictures = {picture};
            QTest::mouseClick(crashed.c().Label2, Qt::LeftButton);
            // Two entity states of their own colours, with the entity's own picture, over
            // one combination each, the others uncovered.
            TModellerSimpleEntity &entity = *withStates(crashed.manager().Entity.get());
            entity.Properties[0]->SplitState(0);
            // Linked crosswise: the entity state made first goes to the second state of the
            // property, so column 1 must show 0x00BADA55 and column 2 0x00C0FFEE. As both have the
            // same picture, their colours are what shows that they were not merged.
            linkStates(entity.AddEntityState(picture, 0x00C0FFEE), entity.Properties[0]->States[1].get());
            linkStates(entity.AddEntityState(picture, 0x00BADA55), entity.Properties[0]->States[0].get());
            written = EntitySnapshot::of(entity, crashed.manager().context());
            RecoveryCopy copy(folders.recovery.path());
            QVERIFY(copy.write(written, file));
            crashed.messages.answerNext(Answer::No);
        }
        QFile image(folders.image());
        QVERIFY(image.open(QIODevice::ReadWrite));
        QVERIFY(image.setFileTime(Written, QFileDevice::FileModificationTime));
        image.close();
        // Kept to check later that the new editor takes over this very folder and does not make a
        // second one.
        const QString folder = folders.copyFolders().value(0);

        Window editor(folders, {Answer::Yes});
        QCOMPARE(editor.messages.questions, QStringList{Question.arg("Rover", WrittenInEnglish)});
        QVERIFY(editor.manager().Entity);
        QVERIFY(EntitySnapshot::of(*editor.manager().Entity, editor.manager().context()) == written);
        // The copy is shown as it was, not grouped as a load groups a file's pictures.
        const OverviewCombinations &overview = editor.window.statesViews()->combinations();
        QCOMPARE(overview.Combination({1, 1})->Color(), quint32(0x00BADA55));
        QCOMPARE(overview.Combination({2, 1})->Color(), quint32(0x00C0FFEE));
        QCOMPARE(editor.manager().Entity->Name, QStringLiteral("Rover"));
        QCOMPARE(editor.manager().Entity->Properties.size(), size_t(2));
        QCOMPARE(editor.manager().Entity->IconFile, picture);
        QCOMPARE(editor.manager().FileName, file);
        QCOMPARE(editor.manager().LibraryName, QStringLiteral("lib1"));
        QVERIFY(editor.manager().Modified);
        QCOMPARE(editor.c().edtentityname->text(), QStringLiteral("Rover"));
        // [*] is Qt's mark for the place of the modified sign; windowTitle() returns it as it was
        // set.
        QCOMPARE(editor.window.windowTitle(), "Entity Editor - <Rover>[*] (" + file + u')');
        // Modified stays, as no state of the history is the file's.
        editor.c().btnNeaIdiotita->click();
        editor.c().menuAnairesi->trigger();
        QVERIFY(editor.manager().Modified);
        // The copy is this editor's own now: held, so not offered, and kept up to date.
        QVERIFY(RecoveryCopy::leftBehind(folders.recovery.path()).isEmpty());
        QCOMPARE(folders.copyFolders(), QStringList{folder});
        editor.c().btnNeaIdiotita->click();
        editor.writeNow();
        QVERIFY(QFileInfo(folders.image()).lastModified() > Written);
    }

    // The card shows the prompt to choose a picture, as after undoing the first one.
    void aCopyWithoutAPictureShowsThePicturePrompt()
    {
        Folders folders(3600);
        leaveRover(folders);
        Window editor(folders, {Answer::Yes});
        QVERIFY(editor.manager().Entity);
        QVERIFY(editor.manager().Entity->IconFile.isEmpty());
        QCOMPARE(editor.c().Label2->text(), editor.window.iconPrompt());
        QVERIFY(editor.c().imgEntity->isHidden());
        // A restored entity counts as modified, so an answer has to be ready for the question when
        // the window ends.
        editor.messages.answerNext(Answer::No);
    }

    void yesThenNoAtTheEndRemovesTheCopy()
    {
        Folders folders(3600);
        leaveRover(folders);
        {
            Window editor(folders, {Answer::Yes});
            QVERIFY(editor.manager().Entity);
            editor.messages.answerNext(Answer::No);
            editor.window.close();
            // One question offered the copy at the start, the other was about the unsaved changes
            // at close().
            QCOMPARE(editor.messages.questions.size(), 2);
        }
        QCOMPARE(folders.copiesOnDisk(), 0);
        Window next(folders);
        QVERIFY(next.messages.questions.isEmpty());
    }

    void noDeletesTheCopy()
    {
        Folders folders(3600);
        leaveRover(folders);
        QCOMPARE(RecoveryCopy::leftBehind(folders.recovery.path()).size(), 1);
        Window editor(folders, {Answer::No});
        QCOMPARE(editor.messages.questions.size(), 1);
        QVERIFY(!editor.manager().Entity);
        QCOMPARE(folders.copiesOnDisk(), 0);
    }

    void anUnnamedEntityIsNamedInTheQuestion()
    {
        Folders folders(3600);
        leaveRover(folders, {}, QString());
        Window editor(folders, {Answer::No});
        // The entity has an empty name, so the question shows the bracketed text in its place.
        QCOMPARE(editor.messages.questions, QStringList{Question.arg("[Entity name]", WrittenInEnglish)});
    }

    void theQuestionSpeaksTheLanguageInUse_data()
    {
        QTest::addColumn<QString>("languageFile");
        QTest::addColumn<QString>("date");
        QTest::newRow("Greek") << "greek2.txt" << QStringLiteral("21 Δεκεμβρίου 2026, 17:30");
        QTest::newRow("English") << "english2.txt" << WrittenInEnglish;
        QTest::newRow("French") << "french2.txt" << QStringLiteral("21 décembre 2026, 17:30");
        QTest::newRow("Spanish") << "spanish2.txt" << QStringLiteral("21 diciembre 2026, 17:30");
    }

    void theQuestionSpeaksTheLanguageInUse()
    {
        QFETCH(QString, languageFile);
        QFETCH(QString, date);
        ProgramFolder program;
        program.copyFromBuild(languageFile);
        LanguageTexts texts;
        QVERIFY(texts.apply(program.path() + languageFile));
        RecoveryImage image;
        image.entity.Name = QStringLiteral("Rover");
        // Calls the function on its own, without an editor. The expected wording comes from the
        // same texts, so what a row really tests is the date, which follows the language file
        // passed in.
        const QString question = recoveryQuestion(texts, program.path() + languageFile, image, Written);
        QCOMPARE(question, texts.text(204).arg("Rover", date));
    }

    void theQuestionIsAskedUnderTheLanguagesTitle()
    {
        Folders folders(3600);
        leaveRover(folders);
        QString title;
        // The title is read while the question is open, because the editor goes on afterwards and
        // the title may change.
        Window editor(folders, {Answer::No}, {}, [&title](Tfrmeditor &window) { title = window.windowTitle(); });
        QCOMPARE(editor.messages.questions.size(), 1);
        QCOMPARE(title, QStringLiteral("Entity Editor"));
    }

    void inModellerModeTheLinkIsUpDuringTheQuestion()
    {
        const ModellerPortsLock ports;
        Folders folders(3600);
        leaveRover(folders);
        // Starts as false, so the test also fails if the question is never asked.
        bool reached = false;
        Window editor(folders, {Answer::No}, {"modeller", "2"}, [&reached](Tfrmeditor &) {
            QTcpSocket modeller;
            // The system completes a connection to a listening port by itself, so this succeeds
            // although the question holds up the editor. It shows that the port was already open
            // by then.
            modeller.connectToHost(QHostAddress::LocalHost, 5200);
            reached = modeller.waitForConnected(3000);
        });
        QCOMPARE(editor.messages.questions.size(), 1);
        QVERIFY(reached);
    }

    void anUnreadableCopyIsToldOfAndLeft()
    {
        Folders folders(3600);
        leaveRover(folders);
        const QString folder = folders.copyFolders().value(0);
        QFile image(folder + "/image.cbor");
        QVERIFY(image.open(QIODevice::WriteOnly | QIODevice::Truncate));
        image.write("\xff\x00 damaged");
        image.close();
        Window editor(folders);
        // With nothing that can be restored there is nothing to ask. One message names the folder
        // and gives a reason, and the image stays on disk.
        QVERIFY(editor.messages.questions.isEmpty());
        QCOMPARE(editor.messages.texts.size(), 1);
        QVERIFY2(editor.messages.texts[0].startsWith(Unreadable.arg(folder)), qPrintable(editor.messages.texts[0]));
        QVERIFY(!editor.manager().Entity);
        QVERIFY(QFileInfo::exists(folder + "/image.cbor"));
    }
};

QTEST_MAIN(TestRecovery)
#include "TestRecovery.moc"
