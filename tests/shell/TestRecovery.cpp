#include "model/EntityManager.h"
#include "shell/EditCommands.h"
#include "shell/RecoveryCopy.h"
#include "shell/RecoveryKeeper.h"
#include "tests/shell/EditorFixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using Answer = UserMessages::Answer;

namespace {

const QString Question = QStringLiteral(
    "The editor ended unexpectedly while the entity \"%1\" had unsaved changes. A recovery copy "
    "from %2 was kept. Do you want to restore it? (\"No\" deletes the copy.)");

// A program folder with the English texts and a recovery interval, and a recovery
// folder of the test's own.
struct Folders
{
    explicit Folders(int interval = 1)
    {
        program.copyFromBuild("english2.txt");
        program.write("ostrel.cfg", "[recovery]\ninterval=" + QByteArray::number(interval) + '\n');
    }

    EditorStart start() const { return {program.path(), {}, {}, recovery.path()}; }
    int copiesOnDisk() const
    {
        return int(QDir(recovery.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
    }

    ProgramFolder program;
    QTemporaryDir recovery;
};

struct Window
{
    explicit Window(const Folders &folders, QList<Answer> answers = {})
        : window(folders.start(), &messages)
    {
        for (Answer answer : answers)
            messages.answerNext(answer);
        window.setFileDialogs(&dialogs);
        window.show();
    }

    const EditorControls &c() const { return window.controls(); }
    TEntityManager &manager() const { return *window.entityManager(); }

    // A new simple entity "Rover" with a second property, made through the commands.
    void editRover()
    {
        c().menuNewPosotiki->trigger();
        c().edtentityname->setText(QStringLiteral("Rover"));
        c().btnNeaIdiotita->click();
    }

    RecordingUserMessages messages;
    RecordingFileDialogs dialogs;
    Tfrmeditor window;
};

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
        QTRY_COMPARE(RecoveryCopy::leftBehind(folders.recovery.path()).size() + folders.copiesOnDisk(), 1);
        editor.window.recovery().writeNow();
        QVERIFY(QFileInfo::exists(
            QDir(folders.recovery.path()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)[0].filePath()
            + "/entity.mof"));
        // Closing with No gives the work up.
        editor.messages.answerNext(Answer::No);
        editor.c().N15->trigger();
        const QString folder =
            QDir(folders.recovery.path()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)[0].filePath();
        QVERIFY(!QFileInfo::exists(folder + "/entity.mof"));
        // Undoing back to the save point leaves no unsaved work either.
        editor.editRover();
        editor.window.recovery().writeNow();
        QVERIFY(QFileInfo::exists(folder + "/entity.mof"));
        while (editor.window.editCommands()->history().stack().canUndo())
            editor.c().menuAnairesi->trigger();
        QVERIFY(!QFileInfo::exists(folder + "/entity.mof"));
    }

    void cleanEndLeavesNothing()
    {
        Folders folders;
        {
            Window editor(folders, {Answer::No});
            editor.editRover();
            editor.window.recovery().writeNow();
            QCOMPARE(folders.copiesOnDisk(), 1);
            editor.window.close();
        }
        QCOMPARE(folders.copiesOnDisk(), 0);
    }

    void intervalZeroKeepsNoCopies()
    {
        Folders folders;
        folders.program.write("ostrel.cfg", "[recovery]\ninterval=0\n");
        Window editor(folders);
        editor.editRover();
        editor.window.recovery().writeNow();
        QCOMPARE(folders.copiesOnDisk(), 0);
        QVERIFY(!editor.window.recovery().timer().isActive());
    }

    void yesOpensTheCopyAsAModifiedEntityOfItsFile()
    {
        Folders folders(3600); // only the copies the test writes
        const QString file = folders.program.path() + "activelibraries/lib1/Rover.xml";
        const QString picture = folders.program.picture("pictures/rover.jpg");
        {
            // An editor that ends without removing its copy leaves it behind.
            Window crashed(folders);
            crashed.editRover();
            crashed.manager().FileName = file;
            crashed.dialogs.pictures = {picture};
            QTest::mouseClick(crashed.c().Label2, Qt::LeftButton);
            RecoveryCopy copy(folders.recovery.path());
            QVERIFY(copy.write(EntitySnapshot::of(*crashed.manager().Entity, crashed.manager().context()), file));
            crashed.messages.answerNext(Answer::No);
        }
        const QList<RecoveryCopy::Left> left = RecoveryCopy::leftBehind(folders.recovery.path());
        QCOMPARE(left.size(), 1);

        Window editor(folders, {Answer::Yes});
        QCOMPARE(editor.messages.questions.size(), 1);
        QCOMPARE(editor.messages.questions[0],
                 Question.arg("Rover", QLocale().toString(left[0].written, QLocale::ShortFormat)));
        QVERIFY(editor.manager().Entity);
        QCOMPARE(editor.manager().Entity->Name, QStringLiteral("Rover"));
        QCOMPARE(editor.manager().Entity->Properties.size(), size_t(2));
        QCOMPARE(editor.manager().Entity->IconFile, picture);
        QCOMPARE(editor.manager().FileName, file);
        QCOMPARE(editor.manager().LibraryName, QStringLiteral("lib1"));
        QVERIFY(editor.manager().Modified);
        QCOMPARE(editor.c().edtentityname->text(), QStringLiteral("Rover"));
        QCOMPARE(editor.window.windowTitle(), "Entity Editor - <Rover> (" + file + u')');
        // Modified stays, as no state of the history is the file's.
        editor.c().btnNeaIdiotita->click();
        editor.c().menuAnairesi->trigger();
        QVERIFY(editor.manager().Modified);
        // The old copy is gone; this editor keeps its own.
        QVERIFY(!QDir(left[0].folder).exists());
        QVERIFY(RecoveryCopy::leftBehind(folders.recovery.path()).isEmpty());
        QCOMPARE(folders.copiesOnDisk(), 1);
    }

    void noDeletesTheCopy()
    {
        Folders folders(3600);
        {
            Window crashed(folders, {Answer::No});
            crashed.editRover();
            RecoveryCopy copy(folders.recovery.path());
            QVERIFY(copy.write(EntitySnapshot::of(*crashed.manager().Entity, crashed.manager().context()), {}));
        }
        QCOMPARE(RecoveryCopy::leftBehind(folders.recovery.path()).size(), 1);
        Window editor(folders, {Answer::No});
        QCOMPARE(editor.messages.questions.size(), 1);
        QVERIFY(!editor.manager().Entity);
        QCOMPARE(folders.copiesOnDisk(), 0);
    }
};

QTEST_MAIN(TestRecovery)
#include "TestRecovery.moc"
