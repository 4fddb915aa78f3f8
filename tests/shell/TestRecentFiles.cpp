/*
 * Checks the list of recent files kept under keys 1 to 4 in the [recused] section of a config
 * file, newest first. A test fills the list through AddRecent() or writes the section by hand,
 * then looks at entries(), which gives four strings with an empty one for a free place, or at
 * menuEntries(), which makes captions, tags and hints from them. The tests share one temporary
 * directory, so init() deletes the file before each test and data row.
 */
#include "shell/RecentFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestRecentFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString config() const { return m_dir.filePath(QStringLiteral("ostrel.cfg")); }
    // Opening with WriteOnly replaces earlier content. The text is on disk when this returns,
    // because the QFile closes as it goes out of scope.
    void writeConfig(const QByteArray &text) const
    {
        QFile file(config());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

private slots:
    void init() { QFile::remove(config()); }

    void missingFileGivesEmptyEntriesAndNoMenu()
    {
        const RecentFiles recent(config());
        // Four null strings; QString compares null and empty as equal, so a missing file reads as
        // four free places.
        QCOMPARE(recent.entries(), QStringList(4));
        QVERIFY(recent.menuEntries().isEmpty());
    }

    void newestComesFirstAndTheFourthDropsOut()
    {
        RecentFiles recent(config());
        // Five files go into four places, so A, the oldest, falls off the end.
        for (const char *path : {"/l/A.xml", "/l/B.xml", "/l/C.mof", "/l/D.xml", "/l/E.xml"})
            QVERIFY(recent.AddRecent(QLatin1String(path)));
        QCOMPARE(recent.entries(), (QStringList{"/l/E.xml", "/l/D.xml", "/l/C.mof", "/l/B.xml"}));
    }

    void sameFileTwiceStaysOneEntry()
    {
        RecentFiles recent(config());
        QVERIFY(recent.AddRecent(QStringLiteral("/l/A.xml")));
        QVERIFY(recent.AddRecent(QStringLiteral("/l/A.xml")));
        QCOMPARE(recent.entries(), (QStringList{"/l/A.xml", "", "", ""}));
    }

    void aThenBThenAKeepsBoth()
    {
        RecentFiles recent(config());
        for (const char *path : {"/l/A.xml", "/l/B.xml", "/l/A.xml"})
            QVERIFY(recent.AddRecent(QLatin1String(path)));
        // An added path is compared with the newest entry alone. When A comes back, B is on top,
        // so A is added again and the older A moves to the third place.
        QCOMPARE(recent.entries(), (QStringList{"/l/A.xml", "/l/B.xml", "/l/A.xml", ""}));
    }

    void caseCountsInTheComparison()
    {
        RecentFiles recent(config());
        QVERIFY(recent.AddRecent(QStringLiteral("/l/a.xml")));
        QVERIFY(recent.AddRecent(QStringLiteral("/l/A.xml")));
        QCOMPARE(recent.entries().mid(0, 2), (QStringList{"/l/A.xml", "/l/a.xml"}));
    }

    void otherSectionsOfTheFileStay()
    {
        QFile file(config());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[languages]\ndef=greek2.txt\n[recused]\n1=/l/Old.xml\n");
        // Closing writes the bytes out before the list reads them, and lets the same object be
        // opened again for reading below.
        file.close();
        RecentFiles recent(config());
        QVERIFY(recent.AddRecent(QStringLiteral("/l/New.xml")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.startsWith("[languages]\ndef=greek2.txt\n[recused]\n"));
        QCOMPARE(recent.entries().mid(0, 2), (QStringList{"/l/New.xml", "/l/Old.xml"}));
    }

    void menuShowsSeparatorAndFileNamesTaggedByKey()
    {
        QFile file(config());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[recused]\n1=/lib/one/Car.xml\n2=\n3=/lib/two/Tree.mof\n");
        file.close();
        const QList<RecentFiles::MenuEntry> menu = RecentFiles(config()).menuEntries();
        QCOMPARE(menu.size(), 3);
        QVERIFY(menu[0].separator());
        QCOMPARE(menu[0].caption, QStringLiteral("-"));
        QCOMPARE(menu[1].caption, QStringLiteral("1: Car.xml"));
        QCOMPARE(menu[1].tag, 1);
        // The empty key 2 gives no menu entry, but the file after it keeps its own key: caption
        // and tag hold the key in the file, not the position in the menu.
        QCOMPARE(menu[2].caption, QStringLiteral("3: Tree.mof"));
        QCOMPARE(menu[2].tag, 3);
    }

    // Captions name the library where two files of the list share a name; every
    // hint is the whole path.
    void menuTellsFilesApart_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("hints");
        QTest::newRow("names differ")
            << QByteArray("[recused]\n1=/lib/one/Car.xml\n2=/lib/two/Tree.mof\n")
            << QStringList{"-", "1: Car.xml", "2: Tree.mof"}
            << QStringList{"", "/lib/one/Car.xml", "/lib/two/Tree.mof"};
        // Both Car.xml files get the name of their folder; Tree.xml shares its name with no other
        // and stays short.
        QTest::newRow("one name in two libraries")
            << QByteArray("[recused]\n1=/lib/one/Car.xml\n2=/lib/one/Tree.xml\n3=/lib/two/Car.xml\n")
            << QStringList{"-", "1: Car.xml (one)", "2: Tree.xml", "3: Car.xml (two)"}
            << QStringList{"", "/lib/one/Car.xml", "/lib/one/Tree.xml", "/lib/two/Car.xml"};
        // Two entries with one path are the same file, so a folder name would tell nothing and is
        // left out.
        QTest::newRow("one file twice")
            << QByteArray("[recused]\n1=/lib/one/Car.xml\n2=/lib/two/Tree.xml\n3=/lib/one/Car.xml\n")
            << QStringList{"-", "1: Car.xml", "2: Tree.xml", "3: Car.xml"}
            << QStringList{"", "/lib/one/Car.xml", "/lib/two/Tree.xml", "/lib/one/Car.xml"};
        QTest::newRow("names differing in case")
            << QByteArray("[recused]\n1=/lib/one/Car.xml\n2=/lib/two/car.xml\n")
            << QStringList{"-", "1: Car.xml", "2: car.xml"}
            << QStringList{"", "/lib/one/Car.xml", "/lib/two/car.xml"};
        // A caption names just the last folder, so /a/one and /b/one look alike there and differ
        // in the hints. The unused key 3 does not turn 4 into 3.
        QTest::newRow("one name in three places")
            << QByteArray("[recused]\n1=/a/one/Car.mof\n2=/b/one/Car.mof\n4=/lib/two/Car.mof\n")
            << QStringList{"-", "1: Car.mof (one)", "2: Car.mof (one)", "4: Car.mof (two)"}
            << QStringList{"", "/a/one/Car.mof", "/b/one/Car.mof", "/lib/two/Car.mof"};
    }
    void menuTellsFilesApart()
    {
        QFETCH(QByteArray, config);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, hints);
        writeConfig(config);
        QStringList shownCaptions;
        QStringList shownHints;
        // The local config, the bytes of the data row, hides the member function of that name, so
        // the path needs this->.
        for (const RecentFiles::MenuEntry &entry : RecentFiles(this->config()).menuEntries()) {
            shownCaptions << entry.caption;
            shownHints << entry.hint;
        }
        QCOMPARE(shownCaptions, captions);
        QCOMPARE(shownHints, hints);
    }

    void removingAnEntryMovesTheLaterOnesUp_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("first") << 1 << QStringList{"/l/B.xml", "/l/C.xml", "/l/D.xml", ""};
        QTest::newRow("second") << 2 << QStringList{"/l/A.xml", "/l/C.xml", "/l/D.xml", ""};
        QTest::newRow("fourth") << 4 << QStringList{"/l/A.xml", "/l/B.xml", "/l/C.xml", ""};
    }
    void removingAnEntryMovesTheLaterOnesUp()
    {
        QFETCH(int, key);
        QFETCH(QStringList, entries);
        writeConfig("[recused]\n1=/l/A.xml\n2=/l/B.xml\n3=/l/C.xml\n4=/l/D.xml\n");
        RecentFiles recent(config());
        // Keys count from 1: removing 2 from A, B, C, D moves C and D up one place and frees the
        // fourth.
        QVERIFY(recent.RemoveRecent(key));
        QCOMPARE(recent.entries(), entries);
    }

    void emptyFirstEntryShowsNothing()
    {
        QFile file(config());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[recused]\n2=/lib/one/Car.xml\n");
        file.close();
        // Without key 1 the whole menu is empty, although key 2 is filled.
        QVERIFY(RecentFiles(config()).menuEntries().isEmpty());
    }

    void unwritableFileIsReported()
    {
        // The folders in this path do not exist and AddRecent() does not make them, so the write
        // fails and leaves a reason in errorString().
        RecentFiles recent(m_dir.filePath(QStringLiteral("missing/folder/ostrel.cfg")));
        QVERIFY(!recent.AddRecent(QStringLiteral("/l/A.xml")));
        QVERIFY(!recent.errorString().isEmpty());
    }
};

// No window is made here, so an application object without a display is enough.
QTEST_GUILESS_MAIN(TestRecentFiles)
#include "TestRecentFiles.moc"
