/*
 * Tests the choice and creation of the output folder without any window. shouldPropose decides
 * from four texts alone, so its rows need no files; propose and MakeFolderPath work on the disk
 * and get a temporary folder for each run.
 */
#include "capture/wizard/OutputFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestOutputFolder : public QObject
{
    Q_OBJECT

private slots:
    // The rows fit one rule: propose when the output box still equals its saved text and the video
    // differs from the saved one. In the third row /v/a_01 is unchanged and b.avi replaces a.avi,
    // so the answer is true; a browsed /picked no longer matches, so it is kept.
    void proposalFollowsTheSavedTexts_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("savedOutput");
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("savedVideo");
        QTest::addColumn<bool>("proposes");
        QTest::newRow("first pass, empty box") << "" << "" << "/v/a.avi" << "" << true;
        QTest::newRow("first pass, host folder") << "/host" << "" << "/v/a.avi" << "" << false;
        QTest::newRow("back, other video") << "/v/a_01" << "/v/a_01" << "/v/b.avi" << "/v/a.avi" << true;
        QTest::newRow("back, same video") << "/v/a_01" << "/v/a_01" << "/v/a.avi" << "/v/a.avi" << false;
        QTest::newRow("back, folder browsed") << "/picked" << "/v/a_01" << "/v/b.avi" << "/v/a.avi" << false;
    }

    void proposalFollowsTheSavedTexts()
    {
        QFETCH(QString, output);
        QFETCH(QString, savedOutput);
        QFETCH(QString, video);
        QFETCH(QString, savedVideo);
        QFETCH(bool, proposes);
        QCOMPARE(OutputFolder::shouldPropose(output, savedOutput, video, savedVideo), proposes);
    }

    // The name is the video's without its last extension, plus an underscore and the first free
    // number, padded to two digits. With a_01 to a_09 taken, a.avi gives a_10.
    void proposalNames_data()
    {
        QTest::addColumn<QString>("video");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("proposal");
        QTest::newRow("free") << "walk.3gp" << QStringList{} << "walk_01";
        QTest::newRow("file named like it") << "walk.3gp" << QStringList{"walk_01"} << "walk_02";
        QTest::newRow("nine taken") << "a.avi"
                                    << QStringList{"a_01", "a_02", "a_03", "a_04", "a_05", "a_06",
                                                   "a_07", "a_08", "a_09"}
                                    << "a_10";
        QTest::newRow("last dot counts") << "my.clip.avi" << QStringList{} << "my.clip_01";
        QTest::newRow("no extension") << "clip" << QStringList{} << "clip_01";
    }

    void proposalNames()
    {
        QFETCH(QString, video);
        QFETCH(QStringList, existing);
        QFETCH(QString, proposal);
        QTemporaryDir dir;
        for (const QString &name : existing)
            QVERIFY(QDir(dir.path()).mkdir(name));
        // The video itself is never created: the proposal depends on its path and on what already
        // lies beside it.
        QCOMPARE(OutputFolder::propose(dir.filePath(video)), dir.filePath(proposal));
    }

    void makeFolderPathCreatesEveryLevel()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("one/two/three"));
        // None of the three levels exists yet, so a plain mkdir of the last one would fail.
        OutputFolder::MakeFolderPath(path);
        QVERIFY(QFileInfo(path).isDir());
        // An existing folder is no failure.
        OutputFolder::MakeFolderPath(path);
        QVERIFY(QFileInfo(path).isDir());
    }
};

QTEST_GUILESS_MAIN(TestOutputFolder)
#include "TestOutputFolder.moc"
