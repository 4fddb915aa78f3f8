#include "shell/RecentFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestRecentFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString config() const { return m_dir.filePath(QStringLiteral("ostrel.cfg")); }

private slots:
    void init() { QFile::remove(config()); }

    void missingFileGivesEmptyEntriesAndNoMenu()
    {
        const RecentFiles recent(config());
        QCOMPARE(recent.entries(), QStringList(4));
        QVERIFY(recent.menuEntries().isEmpty());
    }

    void newestComesFirstAndTheFourthDropsOut()
    {
        RecentFiles recent(config());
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
        QCOMPARE(menu[2].caption, QStringLiteral("3: Tree.mof"));
        QCOMPARE(menu[2].tag, 3);
    }

    void emptyFirstEntryShowsNothing()
    {
        QFile file(config());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[recused]\n2=/lib/one/Car.xml\n");
        file.close();
        QVERIFY(RecentFiles(config()).menuEntries().isEmpty());
    }

    void unwritableFileIsReported()
    {
        RecentFiles recent(m_dir.filePath(QStringLiteral("missing/folder/ostrel.cfg")));
        QVERIFY(!recent.AddRecent(QStringLiteral("/l/A.xml")));
        QVERIFY(!recent.errorString().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRecentFiles)
#include "TestRecentFiles.moc"
