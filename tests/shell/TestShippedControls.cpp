/*
 * Checks when ShippedControlsNeedRegistration() asks for the registrar to run, given a program
 * folder and a registry. Each row builds both in a temporary folder, sets the modification times
 * of the registry and the control file by hand, and compares the answer with `due`. The answer
 * depends on the recorded path, on which of the two files is newer, and on whether the control
 * file exists.
 */
#include "capture/control/VantroopControl.h"
#include "registration/ControlRegistry.h"
#include "shell/ShippedControls.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestShippedControls : public QObject
{
    Q_OBJECT

private slots:
    void registrarRunsOnlyWhenTheRegistryCouldChange_data()
    {
        QTest::addColumn<QString>("recorded"); // relative to the program folder
        // Subtracted from the registry's time: 60 makes the control a minute older than the
        // registry, -60 a minute newer.
        QTest::addColumn<int>("controlAgeS");  // seconds before the registry was written
        QTest::addColumn<bool>("controlExists");
        QTest::addColumn<bool>("due");

        QTest::newRow("never registered") << "" << 60 << true << true;
        QTest::newRow("this file, registered after it changed") << "ctrls/vantroop.ocx" << 60
                                                                << true << false;
        // The recorded path differs as text but leads to the same file, so a plain comparison of
        // strings would wrongly ask for registration.
        QTest::newRow("this file by another spelling") << "ctrls/../ctrls/vantroop.ocx" << 60
                                                       << true << false;
        QTest::newRow("another file") << "other/vantroop.ocx" << 60 << true << true;
        QTest::newRow("file changed since") << "ctrls/vantroop.ocx" << -60 << true << true;
        // The record and the times fit here, yet without a control file the answer is still that
        // registration is due.
        QTest::newRow("no control file") << "ctrls/vantroop.ocx" << 60 << false << true;
    }
    void registrarRunsOnlyWhenTheRegistryCouldChange()
    {
        QFETCH(QString, recorded);
        QFETCH(int, controlAgeS);
        QFETCH(bool, controlExists);
        QFETCH(bool, due);
        QTemporaryDir dir;
        // Paths are built by appending to this string, so it ends with a slash. The space in the
        // name puts such a path to the test too.
        const QString program = dir.path() + QStringLiteral("/program folder/");
        QDir().mkpath(program + "ctrls");
        QDir().mkpath(program + "other");
        const QString control = program + "ctrls/vantroop.ocx";
        // Both files are created, so the "another file" row differs by its path and not by a file
        // that isn't there.
        for (const QString &file : {control, program + "other/vantroop.ocx"}) {
            QFile made(file);
            QVERIFY(made.open(QIODevice::WriteOnly));
        }
        ControlRegistry registry(dir.path() + QStringLiteral("/controls.ini"));
        // An empty `recorded` stands for a control never registered; an entry under another id is
        // written in that case.
        if (!recorded.isEmpty())
            QVERIFY(registry.record(QLatin1String(Vantroop::ClassId), program + recorded));
        else
            QVERIFY(registry.record(QStringLiteral("{00000000-0000-0000-0000-000000000000}"), control));
        // Set only after record(), whose write would renew the registry's time. With explicit
        // times the result doesn't depend on how fast the test runs: the control ends up 3660 or
        // 3540 seconds in the past, the registry 3600.
        const QDateTime written = QDateTime::currentDateTime().addSecs(-3600);
        QFile registryFile(registry.filePath());
        QVERIFY(registryFile.open(QIODevice::ReadWrite));
        QVERIFY(registryFile.setFileTime(written, QFileDevice::FileModificationTime));
        QFile controlFile(control);
        QVERIFY(controlFile.open(QIODevice::ReadWrite));
        QVERIFY(controlFile.setFileTime(written.addSecs(-controlAgeS),
                                        QFileDevice::FileModificationTime));
        controlFile.close();
        if (!controlExists)
            QVERIFY(QFile::remove(control));
        QCOMPARE(ShippedControlsNeedRegistration(program, registry), due);
    }
};

QTEST_GUILESS_MAIN(TestShippedControls)
#include "TestShippedControls.moc"
