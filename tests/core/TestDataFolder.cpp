/*
 * Checks where the program keeps its data and how that folder is filled at the start. choose picks
 * between the program's folder and the user's, and prepare then makes the chosen folder and copies
 * in the defaults that are not there yet. Each test plays both folders with temporary ones, using
 * the file helpers to lay out and read back contents.
 */
#include "core/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    // Opening a file for writing does not create its parent folders, so they are made first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // The marker tells a file that cannot be opened from an empty one, so a failed copy shows up
    // clearly in the comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A program folder's defaults: the configuration and a shipped library.
void writeDefaults(const QString &programFolder)
{
    writeFile(programFolder + "ostrel.cfg", "[languages]\ndef=greek2.txt\n");
    writeFile(programFolder + "activelibraries/samples/Car.xml", "<car/>");
    writeFile(programFolder + "activelibraries/samples/images_Car/car.png", "png");
}

} // namespace

class TestDataFolder : public QObject
{
    Q_OBJECT

private slots:
    void writableProgramFolderStaysThePlace()
    {
        QTemporaryDir program;
        QTemporaryDir user;
        const QString folder = program.path() + u'/';
        QCOMPARE(DataFolder::choose(folder, user.path()), folder);
    }

    void readOnlyProgramFolderLeavesItToTheUser()
    {
        if (geteuid() == 0)
            QSKIP("root may write to any folder; the install test runs this case as an unprivileged user");
        QTemporaryDir program;
        QTemporaryDir user;
        // Execute permission stays, so the folder can still be entered; only writing is taken
        // away.
        QVERIFY(QFile::setPermissions(program.path(), QFile::ReadOwner | QFile::ExeOwner));
        // The user's path goes in without a final slash and comes out with one, so file names can
        // be appended directly.
        QCOMPARE(DataFolder::choose(program.path() + u'/', user.path()), user.path() + u'/');
        // With no user folder to turn to, the program folder is returned even though it is
        // read-only.
        QCOMPARE(DataFolder::choose(program.path() + u'/', QString()), program.path() + u'/');
        // Removing entries from a folder needs write permission on it, so the permission is
        // restored before QTemporaryDir cleans up.
        QFile::setPermissions(program.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void firstStartCopiesTheDefaults()
    {
        QTemporaryDir program;
        QTemporaryDir user;
        const QString from = program.path() + u'/';
        // This subfolder does not exist yet; prepare has to create it before copying.
        const QString to = user.path() + QStringLiteral("/ostrel/");
        writeDefaults(from);

        QVERIFY(DataFolder::prepare(to, from));
        QCOMPARE(readFile(to + "ostrel.cfg"), QByteArray("[languages]\ndef=greek2.txt\n"));
        QCOMPARE(readFile(to + "activelibraries/samples/Car.xml"), QByteArray("<car/>"));
        QCOMPARE(readFile(to + "activelibraries/samples/images_Car/car.png"), QByteArray("png"));
        // The configuration names greek2.txt, but the name alone must not make such a file appear.
        QVERIFY(!QFileInfo::exists(to + "greek2.txt"));
    }

    void laterStartsKeepTheUsersFiles()
    {
        QTemporaryDir program;
        QTemporaryDir user;
        const QString from = program.path() + u'/';
        const QString to = user.path() + u'/';
        writeDefaults(from);
        // Both files differ from the defaults, so overwriting either would show.
        writeFile(to + "ostrel.cfg", "[recused]\n1=/home/me/Car.xml\n");
        writeFile(to + "activelibraries/samples/Car.xml", "<my car/>");

        QVERIFY(DataFolder::prepare(to, from));
        QCOMPARE(readFile(to + "ostrel.cfg"), QByteArray("[recused]\n1=/home/me/Car.xml\n"));
        QCOMPARE(readFile(to + "activelibraries/samples/Car.xml"), QByteArray("<my car/>"));
    }

    void programFolderGetsItsLibraryFolder()
    {
        QTemporaryDir program;
        const QString folder = program.path() + u'/';
        writeFile(folder + "ostrel.cfg", "[languages]\n");
        // Target and source are the same folder here: the configuration must survive unchanged,
        // and the library folder is made although there is none to copy.
        QVERIFY(DataFolder::prepare(folder, folder));
        QVERIFY(QFileInfo(folder + "activelibraries").isDir());
        QCOMPARE(readFile(folder + "ostrel.cfg"), QByteArray("[languages]\n"));
    }

    void unmakeableFolderIsReported()
    {
        QTemporaryDir program;
        const QString folder = program.path() + u'/';
        // A regular file in the middle of the path stops the folder from being made even for root,
        // whom permissions would not hold back.
        writeFile(folder + "blocker", "a file where a folder should go");
        QVERIFY(!DataFolder::prepare(folder + "blocker/ostrel/", folder));
    }
};

QTEST_GUILESS_MAIN(TestDataFolder)
#include "TestDataFolder.moc"
