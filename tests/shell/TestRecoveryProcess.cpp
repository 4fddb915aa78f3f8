/*
 * Runs the editor as a separate process, ends it with a signal and checks what remains in its
 * recovery folder. Run owns the two folders, the process and its output; a test builds a Run,
 * waits with said() for a word the editor prints, and only then sends the signal. Once the process
 * has finished, the test reads the recovery folder itself or opens a window on the same folders to
 * answer the question about restoring. The interval decides which write is tested: 1 second lets
 * the periodic one happen, 3600 keeps it out of the way.
 */
#include "entityfiles/EntityFiles.h"
#include "model/EntityManager.h"
#include "shell/RecoveryCopy.h"
#include "tests/support/EditorFixture.h"
#include "views/StatesViews.h"

#include <QProcess>

#include <csignal>

using Answer = UserMessages::Answer;

// The editor run as a process of its own and ended from outside; then started again
// in this process, where its question is answered.
class TestRecoveryProcess : public QObject
{
    Q_OBJECT

private:
    struct Run
    {
        // Starts the editor at once, so the language file and the configuration have to be in
        // place before start() is reached. The words in `work` follow the two folder paths on the
        // command line.
        explicit Run(int interval, const QStringList &work = {})
        {
            program.copyFromBuild("english2.txt");
            program.write("ostrel.cfg", "[recovery]\ninterval=" + QByteArray::number(interval) + '\n');
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            editor.setProcessEnvironment(environment);
            // Standard error goes straight to the test's own, which keeps it out of the text that
            // said() searches.
            editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            editor.start(QStringLiteral(RECOVERY_EDITOR), QStringList{program.path(), recovery.path()} + work);
        }

        // Output may arrive in pieces, so it is gathered in `heard` and searched as a whole: "edi"
        // followed by "ted" still matches. The 10 seconds apply to each wait for output, not to
        // the whole call. The search follows a new read, so text already in `heard` doesn't
        // satisfy a call by itself.
        bool said(const QByteArray &line)
        {
            while (editor.waitForReadyRead(10000)) {
                heard += editor.readAllStandardOutput();
                if (heard.contains(line))
                    return true;
            }
            return false;
        }
        bool edited() { return said("edited"); }
        // Empty unless exactly one copy is left and it has an image.
        QString leftName() const
        {
            const QList<RecoveryCopy::Left> left = RecoveryCopy::leftBehind(recovery.path());
            return left.size() == 1 && left[0].image ? left[0].image->entity.Name : QString();
        }
        // The -1 sets a failed lookup apart from an entity without properties.
        int leftProperties() const
        {
            const QList<RecoveryCopy::Left> left = RecoveryCopy::leftBehind(recovery.path());
            return left.size() == 1 && left[0].image ? int(left[0].image->entity.Properties.size()) : -1;
        }
        // Empty while no folder is there yet. QFileInfo::exists() is false for an empty name, so a
        // caller can poll with it.
        QString copyOnDisk() const
        {
            const QFileInfoList folders =
                QDir(recovery.path()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
            return folders.isEmpty() ? QString() : folders[0].filePath() + "/image.cbor";
        }

        // Members are destroyed in reverse order: QProcess's destructor ends a process still
        // running before the folders it works in are removed.
        ProgramFolder program;
        QTemporaryDir recovery;
        QProcess editor;
        QByteArray heard; // the editor's output so far
    };

private slots:
    void killedEditorLeavesItsLastCopy_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }

    void killedEditorLeavesItsLastCopy()
    {
        QFETCH(bool, restore);
        Run run(1);
        QVERIFY(run.edited());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(run.copyOnDisk()), 10000);
        // Past a further write of the unchanged entity, which leaves the copy as it is.
        QTest::qWait(1500);
        // kill() sends SIGKILL, which a program can't handle, so a copy found afterwards was
        // written while the editor was still running.
        run.editor.kill();
        QVERIFY(run.editor.waitForFinished(10000));
        QCOMPARE(run.editor.exitStatus(), QProcess::CrashExit);

        QCOMPARE(run.leftName(), QStringLiteral("Rover"));

        RecordingUserMessages messages;
        // Queued before the window exists, since the question comes while the window is built or
        // shown.
        messages.answerNext(restore ? Answer::Yes : Answer::No);
        Tfrmeditor window(EditorStart{run.program.path(), {}, {}, run.recovery.path()}, &messages);
        window.show();
        QCOMPARE(messages.questions.size(), 1);
        QVERIFY(messages.questions[0].contains("\"Rover\""));
        if (restore) {
            const TEntityManager &manager = *window.entityManager();
            QVERIFY(manager.Entity);
            QCOMPARE(manager.Entity->Name, QStringLiteral("Rover"));
            QCOMPARE(manager.Entity->Properties.size(), size_t(2));
            // The entity comes back as unsaved work, with no file name and marked as modified.
            QVERIFY(manager.FileName.isEmpty());
            QVERIFY(manager.Modified);
        } else {
            // Declining also removes the copy, so nothing is left to ask about at a next start.
            QVERIFY(!window.entityManager()->Entity);
            QVERIFY(QDir(run.recovery.path()).isEmpty());
        }
    }

    void terminatedEditorWritesItsCopyAsItEnds()
    {
        // An hour's interval keeps the periodic write from happening during the test. With the
        // folder checked to be empty before the signal, the copy found later must come from the
        // termination.
        Run run(3600);
        QVERIFY(run.edited());
        QVERIFY(QDir(run.recovery.path()).isEmpty());
        run.editor.terminate();
        QVERIFY(run.editor.waitForFinished(10000));
        // It still ends as SIGTERM ends a program.
        QCOMPARE(run.editor.exitStatus(), QProcess::CrashExit);
        // For a process ended by a signal, QProcess reports CrashExit with the signal's number as
        // the exit code. A handler that finished with exit() would give NormalExit instead.
        QCOMPARE(run.editor.exitCode(), SIGTERM);
        QCOMPARE(run.leftName(), QStringLiteral("Rover"));
        QCOMPARE(run.leftProperties(), 2);
    }

    void terminationWritesTheCopyWhileTheWindowIsBusy()
    {
        Run run(3600, {"busy"});
        QVERIFY(run.said("busy"));
        QVERIFY(QDir(run.recovery.path()).isEmpty());
        run.editor.terminate();
        // Well before the window is free again.
        QVERIFY(run.editor.waitForFinished(20000));
        QCOMPARE(run.editor.exitStatus(), QProcess::CrashExit);
        QCOMPARE(run.editor.exitCode(), SIGTERM);
        QCOMPARE(run.leftName(), QStringLiteral("Rover"));
        QCOMPARE(run.leftProperties(), 2);
    }

    // A mebibyte of description without a space, opened from its file: the window
    // comes free (the time is printed), and ending it leaves the description whole.
    void longDescriptionOpensAndTerminationKeepsItWhole()
    {
        // Both folders are declared before Run, so they outlive the process that uses them.
        QTemporaryDir saves;
        ProgramFolder pictures;
        const QString file = saves.filePath("Rover.xml");
        Run run(3600, {"long", pictures.picture("rover.jpg"), file});
        QVERIFY(run.said("idle "));
        // The time may arrive in a later piece than "idle ", so reading goes on when the output
        // stops short of a line end. From "idle 420\n", trimmed() and mid(5) leave "420".
        if (!run.heard.endsWith('\n'))
            QVERIFY(run.said("\n"));
        const QByteArray idle = run.heard.mid(run.heard.indexOf("idle ")).trimmed();
        qInfo("open to idle with a 1 MiB description: %s ms", idle.mid(5).constData());
        run.editor.terminate();
        QVERIFY(run.editor.waitForFinished(10000));
        QCOMPARE(run.editor.exitCode(), SIGTERM);
        const QList<RecoveryCopy::Left> left = RecoveryCopy::leftBehind(run.recovery.path());
        QCOMPARE(left.size(), 1);
        QVERIFY(left[0].image);
        QCOMPARE(left[0].image->fileName, file); // the entity as opened from its file
        QCOMPARE(left[0].image->entity.Name, QStringLiteral("Long"));
        QCOMPARE(left[0].image->entity.Description, QString(1024 * 1024, u'a'));
    }

    void restoredCopySavesAsTheXmlSavedBeforeTheKill_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("simple") << "simple";
        QTest::newRow("logical") << "logical";
    }

    void restoredCopySavesAsTheXmlSavedBeforeTheKill()
    {
        QFETCH(QString, kind);
        QTemporaryDir saves;
        ProgramFolder pictures;
        const QString picture = pictures.picture("rover.jpg");
        const QString before = saves.filePath("before/Rover.xml");
        const QString after = saves.filePath("after/Rover.xml");
        QVERIFY(QDir().mkpath(saves.filePath("before")) && QDir().mkpath(saves.filePath("after")));
        Run run(3600, {kind, picture, before});
        QVERIFY(run.edited());
        // SIGKILL leaves no time for a last write and the interval is an hour, so the copy has to
        // be on disk by the time "edited" is heard.
        run.editor.kill();
        QVERIFY(run.editor.waitForFinished(10000));
        QCOMPARE(run.editor.exitStatus(), QProcess::CrashExit);

        RecordingUserMessages messages;
        messages.answerNext(Answer::Yes);
        Tfrmeditor window(EditorStart{run.program.path(), {}, {}, run.recovery.path()}, &messages);
        window.show();
        QCOMPARE(messages.questions.size(), 1);
        QVERIFY(window.entityManager()->Entity);
        EntityFiles files(*window.entityManager(), window.statesViews()->combinations(), run.program.path());
        QVERIFY(files.SaveEntityXml(after));
        QFile beforeFile(before);
        QFile afterFile(after);
        QVERIFY(beforeFile.open(QIODevice::ReadOnly) && afterFile.open(QIODevice::ReadOnly));
        const QByteArray saved = beforeFile.readAll();
        // Makes sure the saved file holds the kind of entity the row asks for; two equal files of
        // the wrong kind would otherwise pass the comparison below.
        QVERIFY(saved.contains(kind == "logical" ? "LogicalEntity" : "EntitySimple"));
        QCOMPARE(afterFile.readAll(), saved);
        // Nothing further in the test asks a question, so this answer is there for one raised
        // while the window is destroyed. `messages` is declared first and outlives the window.
        messages.answerNext(Answer::No);
    }

    void hangUpToo()
    {
        Run run(3600);
        QVERIFY(run.edited());
        ::kill(pid_t(run.editor.processId()), SIGHUP);
        // QProcess has no call for SIGHUP, so the signal goes to the process id directly; the
        // ending is then read as for SIGTERM.
        QVERIFY(run.editor.waitForFinished(10000));
        QCOMPARE(run.editor.exitCode(), SIGHUP);
        QCOMPARE(run.leftName(), QStringLiteral("Rover"));
    }
};

QTEST_MAIN(TestRecoveryProcess)
#include "TestRecoveryProcess.moc"
