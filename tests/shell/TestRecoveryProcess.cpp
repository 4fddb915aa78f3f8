#include "model/EntityManager.h"
#include "shell/RecoveryCopy.h"
#include "tests/shell/EditorFixture.h"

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
        explicit Run(int interval)
        {
            program.copyFromBuild("english2.txt");
            program.write("ostrel.cfg", "[recovery]\ninterval=" + QByteArray::number(interval) + '\n');
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            editor.setProcessEnvironment(environment);
            editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            editor.start(QStringLiteral(RECOVERY_EDITOR), {program.path(), recovery.path()});
        }

        bool edited()
        {
            while (editor.waitForReadyRead(10000)) {
                if (editor.readAllStandardOutput().contains("edited"))
                    return true;
            }
            return false;
        }
        QString copyOnDisk() const
        {
            const QFileInfoList folders =
                QDir(recovery.path()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
            return folders.isEmpty() ? QString() : folders[0].filePath() + "/entity.mof";
        }

        ProgramFolder program;
        QTemporaryDir recovery;
        QProcess editor;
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
        run.editor.kill();
        QVERIFY(run.editor.waitForFinished(10000));
        QCOMPARE(run.editor.exitStatus(), QProcess::CrashExit);

        const QList<RecoveryCopy::Left> left = RecoveryCopy::leftBehind(run.recovery.path());
        QCOMPARE(left.size(), 1);
        QCOMPARE(left[0].entityName, QStringLiteral("Rover"));

        RecordingUserMessages messages;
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
            QVERIFY(manager.FileName.isEmpty());
            QVERIFY(manager.Modified);
        } else {
            QVERIFY(!window.entityManager()->Entity);
            QVERIFY(QDir(run.recovery.path()).isEmpty());
        }
    }

    void terminatedEditorWritesItsCopyAsItEnds()
    {
        Run run(3600);
        QVERIFY(run.edited());
        QVERIFY(QDir(run.recovery.path()).isEmpty());
        run.editor.terminate();
        QVERIFY(run.editor.waitForFinished(10000));
        // It still ends as SIGTERM ends a program.
        QCOMPARE(run.editor.exitStatus(), QProcess::CrashExit);
        QCOMPARE(run.editor.exitCode(), SIGTERM);
        const QList<RecoveryCopy::Left> left = RecoveryCopy::leftBehind(run.recovery.path());
        QCOMPARE(left.size(), 1);
        QCOMPARE(left[0].entityName, QStringLiteral("Rover"));
    }

    void hangUpToo()
    {
        Run run(3600);
        QVERIFY(run.edited());
        ::kill(pid_t(run.editor.processId()), SIGHUP);
        QVERIFY(run.editor.waitForFinished(10000));
        QCOMPARE(run.editor.exitCode(), SIGHUP);
        QCOMPARE(RecoveryCopy::leftBehind(run.recovery.path()).size(), 1);
    }
};

QTEST_MAIN(TestRecoveryProcess)
#include "TestRecoveryProcess.moc"
