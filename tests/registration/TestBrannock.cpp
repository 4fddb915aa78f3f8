#include "tests/registration/StagedProgramFolder.h"

#include "capture/control/VantroopControl.h"
#include "registration/ControlRegistry.h"

#include <QProcess>
#include <QTest>

namespace {

const QString UserControl1Class = QLatin1String(Vantroop::ClassId);
// Generous: brannock needs a moment; a message box or a window waiting for the user
// would keep it running until then.
constexpr int EndWithinMs = 30000;

} // namespace

// brannock run as a user runs it, from a program folder of the test's own, registering
// into a configuration folder of the test's own.
class TestBrannock : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_config = std::make_unique<OwnConfigFolder>();
        QVERIFY(m_config->isValid());
        m_folder = std::make_unique<StagedProgramFolder>();
        QVERIFY(m_folder->stage(QStringLiteral("brannock")));
    }

    void runTwiceEndsBothTimesAndLeavesTheControlRegistered()
    {
        QVERIFY(m_folder->stageRegistrarAndControl());
        for (int run = 0; run < 2; ++run) {
            QCOMPARE(runBrannock(), 0);
            QCOMPARE(ControlRegistry().pathOf(UserControl1Class),
                     m_folder->path() + QStringLiteral("ctrls/vantroop.ocx"));
        }
    }

    void withoutControlsItEndsAndRegistersNothing()
    {
        QVERIFY(m_folder->stage(QStringLiteral("regsvr32")));
        QCOMPARE(runBrannock(), 0);
        QCOMPARE(ControlRegistry().pathOf(UserControl1Class), QString());
    }

private:
    int runBrannock()
    {
        QProcess brannock;
        brannock.start(m_folder->path() + QStringLiteral("brannock"), QStringList());
        if (!brannock.waitForFinished(EndWithinMs)) {
            brannock.kill();
            brannock.waitForFinished();
            return -1;
        }
        return brannock.exitStatus() == QProcess::NormalExit ? brannock.exitCode() : -2;
    }

    std::unique_ptr<OwnConfigFolder> m_config;
    std::unique_ptr<StagedProgramFolder> m_folder;
};

QTEST_GUILESS_MAIN(TestBrannock)
#include "TestBrannock.moc"
