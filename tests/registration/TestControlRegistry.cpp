/*
 * Checks where the per-user registry file lies and how entries are written, found and removed.
 * Apart from the location test, which only asks for the path, the cases pass an explicit file in a
 * temporary folder, so the user's own registry is not touched.
 */
#include "registration/ControlRegistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestControlRegistry : public QObject
{
    Q_OBJECT

private slots:
    void userRegistryFollowsXdgConfigHome_data()
    {
        QTest::addColumn<QByteArray>("configHome");
        QTest::addColumn<QString>("expected");
        QTest::newRow("set") << QByteArray("/srv/config") << "/srv/config/ostrel/controls.ini";
        QTest::newRow("unset") << QByteArray() << QDir::homePath() + "/.config/ostrel/controls.ini";
        // The XDG base directory rules accept absolute paths only, so a relative value counts as
        // if it were unset.
        QTest::newRow("relative is ignored")
            << QByteArray("config") << QDir::homePath() + "/.config/ostrel/controls.ini";
    }

    void userRegistryFollowsXdgConfigHome()
    {
        QFETCH(QByteArray, configHome);
        QFETCH(QString, expected);
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        // The empty value of the "unset" row means removing the variable, since qputenv would
        // leave it defined but empty.
        if (configHome.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", configHome);
        QCOMPARE(ControlRegistry().filePath(), expected);
        qputenv("XDG_CONFIG_HOME", saved);
    }

    void recordsLooksUpAndRemoves()
    {
        QTemporaryDir dir;
        // "new folder" does not exist yet, so the first record() also has to create it.
        ControlRegistry registry(dir.filePath(QStringLiteral("new folder/controls.ini")));
        const QString classId = QStringLiteral("{7648941C-9F6F-4FA8-A6BB-02875A7572BA}");
        // The blanks at both ends belong to the value: a plain INI reader would trim them, and the
        // path read back has to match exactly.
        const QString path = QStringLiteral(" /opt/my programs/ctrls/vantroop.ocx ");

        QCOMPARE(registry.pathOf(classId), QString());
        QVERIFY(registry.record(classId, QStringLiteral("/old/vantroop.ocx")));
        // Recording the same class again replaces the old path.
        QVERIFY(registry.record(classId, path));
        QVERIFY(registry.record(QStringLiteral("{00000000-0000-0000-0000-000000000001}"),
                                QStringLiteral("/other.ocx")));

        QCOMPARE(registry.pathOf(classId), path);
        // Class ids are matched without regard to case.
        QCOMPARE(registry.pathOf(classId.toLower()), path);
        QVERIFY(registry.remove(classId));
        QCOMPARE(registry.pathOf(classId), QString());
        // Removing one class leaves the others in place.
        QCOMPARE(registry.pathOf(QStringLiteral("{00000000-0000-0000-0000-000000000001}")),
                 QStringLiteral("/other.ocx"));
        // Removing what is not there is no failure.
        QVERIFY(registry.remove(classId));
        QVERIFY(ControlRegistry(dir.filePath(QStringLiteral("none.ini"))).remove(classId));
    }

    void unwritableRegistryFails()
    {
        QTemporaryDir dir;
        // A plain file stands where the registry's folder would have to be. This makes writing
        // fail even for root, whom a read-only folder would not stop.
        QFile blocker(dir.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ControlRegistry registry(dir.filePath(QStringLiteral("file/controls.ini")));
        QVERIFY(!registry.record(QStringLiteral("{1}"), QStringLiteral("/a.ocx")));
        QVERIFY(!registry.errorString().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestControlRegistry)
#include "TestControlRegistry.moc"
