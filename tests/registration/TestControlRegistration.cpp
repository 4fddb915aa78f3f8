/*
 * Tests registration at two levels: RegisterControl and RegisterShippedControls against staged
 * program folders, and RunAndWait against system programs. Where the arguments matter, a shell
 * script takes the registrar's place and its notes are read back; where the record matters, the
 * built registrar runs and ControlRegistry is asked for the result. Each test gets a fresh
 * configuration folder from init().
 */
#include "tests/registration/StagedProgramFolder.h"
#include "tests/support/RecordingUserMessages.h"

#include "registration/ControlRegistration.h"
#include "capture/control/VantroopControl.h"
#include "registration/ControlRegistry.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

namespace {

const QString UserControl1Class = QLatin1String(Vantroop::ClassId);

// A registrar that only writes down its arguments, one a line.
bool stageRecordingRegistrar(const StagedProgramFolder &folder)
{
    QFile script(folder.path() + QStringLiteral("regsvr32"));
    if (!script.open(QIODevice::WriteOnly))
        return false;
    // The script finds its own folder through $0, so the notes land beside it whatever the working
    // directory. One line per argument makes a path split at a blank show up as two entries.
    script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done "
                 ">> \"$(dirname \"$0\")/arguments\"\n");
    script.close();
    // Without the execute permission the script could not be started as a program.
    return script.setPermissions(script.permissions() | QFile::ExeOwner);
}

QStringList recordedArguments(const StagedProgramFolder &folder)
{
    QFile file(folder.path() + QStringLiteral("arguments"));
    // No file means the registrar never ran, which gives the same empty list that the skipping
    // tests expect.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class TestControlRegistration : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The new folder is created and put in the environment before the old one is deleted, so
        // XDG_CONFIG_HOME ends up naming the new one.
        m_config = std::make_unique<OwnConfigFolder>();
        QVERIFY(m_config->isValid());
    }

    void controlPathReachesTheRegistrarAsOneArgument_data()
    {
        QTest::addColumn<QString>("folderName");
        // QTemporaryDir replaces the XXXXXX with random characters and leaves the rest of the name
        // as it is.
        QTest::newRow("blanks") << "program folder XXXXXX";
        QTest::newRow("double quote") << "say \"hi\" XXXXXX";
        QTest::newRow("quote first") << "\"XXXXXX";
        QTest::newRow("single quote and backslash") << "it's a\\b XXXXXX";
    }

    // The path is one argument of the registrar's argument list, never a command line
    // to be split, whatever its folder's name holds.
    void controlPathReachesTheRegistrarAsOneArgument()
    {
        QFETCH(QString, folderName);
        StagedProgramFolder folder(folderName);
        // A real control is needed here, because a file that is no control would be skipped before
        // the registrar is started.
        QVERIFY(folder.stage(QStringLiteral("ctrls/vantroop.ocx")));
        QVERIFY(stageRecordingRegistrar(folder));
        RecordingUserMessages messages;
        const QString control = folder.path() + QStringLiteral("ctrls/vantroop.ocx");
        RegisterControl(control, folder.path(), messages);
        QCOMPARE(recordedArguments(folder), (QStringList{QStringLiteral("/s"), control}));
        QVERIFY(messages.texts.isEmpty());
    }

    void filesThatAreNoControlsAreSkippedSilently_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "ctrls/COMDLG32.OCX";
        QTest::newRow("not a library") << "english2.txt";
        QTest::newRow("library without DllRegisterServer") << "libcorvane.so";
    }

    void filesThatAreNoControlsAreSkippedSilently()
    {
        QFETCH(QString, name);
        StagedProgramFolder folder;
        // The "missing" row is the one whose file must not exist, so nothing is staged for it.
        if (name != QStringLiteral("ctrls/COMDLG32.OCX"))
            QVERIFY(folder.stage(name));
        QVERIFY(stageRecordingRegistrar(folder));
        RecordingUserMessages messages;
        RegisterControl(folder.path() + name, folder.path(), messages);
        // The recording registrar would have left its arguments, so an empty list shows that it
        // was not started at all.
        QCOMPARE(recordedArguments(folder), QStringList());
        QVERIFY(messages.texts.isEmpty());
    }

    void registeringTwiceIsSilentAndKeepsTheRecord()
    {
        StagedProgramFolder folder;
        QVERIFY(folder.stageRegistrarAndControl());
        RecordingUserMessages messages;
        // The second pass meets the record left by the first and has to end with the same path.
        for (int time = 0; time < 2; ++time) {
            RegisterShippedControls(folder.path(), messages);
            QCOMPARE(ControlRegistry().pathOf(UserControl1Class),
                     folder.path() + QStringLiteral("ctrls/vantroop.ocx"));
        }
        QVERIFY(messages.texts.isEmpty());
    }

    void missingRegistrarIsNotReported()
    {
        StagedProgramFolder folder;
        // The control is there but regsvr32 is not, so the registration fails at starting the
        // program, and the only trace is the absent record.
        QVERIFY(folder.stage(QStringLiteral("ctrls/vantroop.ocx")));
        RecordingUserMessages messages;
        RegisterShippedControls(folder.path(), messages);
        QVERIFY(messages.texts.isEmpty());
        QCOMPARE(ControlRegistry().pathOf(UserControl1Class), QString());
    }

    void runAndWaitFailsForAProgramThatCannotStart()
    {
        QVERIFY(!RunAndWait(QStringLiteral("/nonexistent/regsvr32"), {QStringLiteral("/s"), QStringLiteral("x")}));
    }

    void runAndWaitKeepsTheEventLoopRunningUntilTheEnd()
    {
        int ticks = 0;
        QTimer timer;
        // The timer can fire only while events are processed, so a tick proves that RunAndWait
        // does not block the loop. Half a second has room for about 25 ticks; asking for one keeps
        // a slow machine from failing the test.
        connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
        timer.start(20);
        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(RunAndWait(QStringLiteral("/bin/sleep"), {QStringLiteral("0.5")}));
        QVERIFY(elapsed.elapsed() >= 500);
        QVERIFY(ticks > 0);
    }

    // Last: once the application has been asked to end, no nested loop waits again.
    void runAndWaitStopsWhenTheApplicationIsAskedToEnd()
    {
        // Fires inside RunAndWait's own waiting, 200 ms after it is set, since no other event loop
        // runs here.
        QTimer::singleShot(200, qApp, [] { QCoreApplication::exit(0); });
        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(!RunAndWait(QStringLiteral("/bin/sleep"), {QStringLiteral("30")}));
        // The limit lies well below the 30 seconds of the sleep, so passing it means the wait was
        // broken off, with slack for a loaded machine.
        QVERIFY2(elapsed.elapsed() < 20000, qPrintable(QString::number(elapsed.elapsed())));
    }

private:
    // Lives from one init() to the next, so the folder outlasts the test that uses it.
    std::unique_ptr<OwnConfigFolder> m_config;
};

QTEST_GUILESS_MAIN(TestControlRegistration)
#include "TestControlRegistration.moc"
