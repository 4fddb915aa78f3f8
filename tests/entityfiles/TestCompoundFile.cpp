/*
 * Checks that CompoundFile stores bytes in a named stream of a compound file and gives them back,
 * and that it refuses what it cannot serve. Most tests run one writer through create, write and
 * close, then give the same path to a second object for open, openStream and read, so only the
 * file on disk links the two. Other tests stop a write halfway, by killing a child process or by
 * discard, and look at what is left in the folder. All paths lie in one temporary directory shared
 * by the whole run, so tests keep apart by file name or subfolder.
 */
#include "entityfiles/CompoundFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

class TestCompoundFile : public QObject
{
    Q_OBJECT

private slots:
    void writtenBytesReadBack_data();
    void writtenBytesReadBack();
    void readPastTheEndIsRefused();
    void missingStreamIsRefused();
    void namesCompareWithoutCase_data();
    void namesCompareWithoutCase();
    void fileThatIsNotCompoundIsRefused();
    void fileInMissingFolderCannotBeCreated();
    void killedWriteLeavesNothing();
    void droppedWriteLeavesTargetAsItWas();

private:
    QString pathIn(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

void TestCompoundFile::writtenBytesReadBack_data()
{
    QTest::addColumn<int>("size");
    // Below and above the 4096-byte limit under which streams live in small blocks.
    QTest::newRow("empty") << 0;
    QTest::newRow("small") << 100;
    QTest::newRow("large") << 300000;
}

void TestCompoundFile::writtenBytesReadBack()
{
    QFETCH(int, size);
    QByteArray bytes(size, Qt::Uninitialized);
    // The factor 7 is odd, so the pattern repeats only after 256 bytes; byte 37 holds 259 - 256 =
    // 3. A block read from a slightly wrong offset therefore does not compare equal.
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7);
    const std::string path = pathIn(QStringLiteral("f%1.mof").arg(size)).toStdString();

    CompoundFile writer;
    QVERIFY(writer.create(path, "Objects"));
    QVERIFY(writer.isWriting());
    // Two writes show that the second one appends: a size of 100 goes in as 50 and 50. For size 0
    // both writes have length 0 and must still succeed.
    QVERIFY(writer.write(bytes.constData(), size / 2));
    QVERIFY(writer.write(bytes.constData() + size / 2, size - size / 2));
    QVERIFY(writer.close());

    CompoundFile reader;
    QVERIFY(reader.open(path));
    // Opening the file selects no stream; openStream has to come before any read.
    QVERIFY(!reader.hasStream());
    QVERIFY(reader.openStream("Objects"));
    QCOMPARE(reader.sizeLeft(), std::uint64_t(size));
    // The split of the reads differs from that of the writes: 100 bytes come back as 33 and 67, so
    // a read may cross the place where two writes met.
    QByteArray first(size / 3, Qt::Uninitialized);
    QVERIFY(reader.read(first.data(), first.size()));
    QCOMPARE(reader.position(), std::uint64_t(first.size()));
    QCOMPARE(reader.sizeLeft(), std::uint64_t(size - first.size()));
    QByteArray rest(size - first.size(), Qt::Uninitialized);
    QVERIFY(reader.read(rest.data(), rest.size()));
    QCOMPARE(first + rest, bytes);
    QCOMPARE(reader.sizeLeft(), std::uint64_t(0));
}

void TestCompoundFile::readPastTheEndIsRefused()
{
    const std::string path = pathIn(QStringLiteral("short.mof")).toStdString();
    CompoundFile writer;
    QVERIFY(writer.create(path, "Objects"));
    QVERIFY(writer.write("abc", 3));
    QVERIFY(writer.close());

    CompoundFile reader;
    QVERIFY(reader.open(path));
    QVERIFY(reader.openStream("Objects"));
    char buffer[4] = {};
    QVERIFY(!reader.read(buffer, 4));
    // A refused read must not move the position. The next read of 3 bytes relies on this, as it
    // expects the text from its first letter.
    QCOMPARE(reader.position(), std::uint64_t(0));
    QVERIFY(reader.read(buffer, 3));
    QCOMPARE(QByteArray(buffer, 3), QByteArray("abc"));
}

void TestCompoundFile::missingStreamIsRefused()
{
    const std::string path = pathIn(QStringLiteral("other.mof")).toStdString();
    CompoundFile writer;
    QVERIFY(writer.create(path, "Other"));
    // Closing without a write still gives a file that opens, so the failure below comes from the
    // stream's name alone.
    QVERIFY(writer.close());

    CompoundFile reader;
    QVERIFY(reader.open(path));
    QVERIFY(!reader.openStream("Objects"));
    QVERIFY(!reader.errorString().empty());
}

void TestCompoundFile::namesCompareWithoutCase_data()
{
    QTest::addColumn<QByteArray>("streamName");
    QTest::addColumn<QByteArray>("rootName"); // replaces "Root Entry", same length
    QTest::newRow("upper-case stream") << QByteArray("OBJECTS") << QByteArray("Root Entry");
    QTest::newRow("lower-case stream") << QByteArray("objects") << QByteArray("Root Entry");
    QTest::newRow("upper-case root") << QByteArray("Objects") << QByteArray("ROOT ENTRY");
    QTest::newRow("both lower-case") << QByteArray("objects") << QByteArray("root entry");
}

// The files come from systems whose compound-file names compare without case.
void TestCompoundFile::namesCompareWithoutCase()
{
    QFETCH(QByteArray, streamName);
    QFETCH(QByteArray, rootName);
    const QString path = pathIn(QStringLiteral("case.mof"));
    CompoundFile writer;
    QVERIFY(writer.create(path.toStdString(), streamName.toStdString()));
    QVERIFY(writer.write("abcd", 4));
    QVERIFY(writer.close());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Names are stored as UTF-16 with the low byte first, so ten letters take 20 bytes. The length
    // is given because the literal holds zero bytes, at which a plain conversion would stop.
    const QByteArray root = QByteArray("R\0o\0o\0t\0 \0E\0n\0t\0r\0y\0", 20);
    const qsizetype at = bytes.indexOf(root);
    QVERIFY(at > 0);
    // Only the low byte of each letter changes, at offsets 0, 2, 4 and so on. Equal name lengths
    // keep everything else in the file where it was.
    for (int i = 0; i < rootName.size(); ++i)
        bytes[at + 2 * i] = rootName[i];
    // readAll left the position at the end; without the seek the changed bytes would be appended
    // as a second copy.
    QVERIFY(file.seek(0));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    CompoundFile reader;
    QVERIFY(reader.open(path.toStdString()));
    QVERIFY2(reader.openStream("Objects"), reader.errorString().c_str());
    char read[4] = {};
    QVERIFY(reader.read(read, 4));
    QCOMPARE(QByteArray(read, 4), QByteArray("abcd"));
}

void TestCompoundFile::fileThatIsNotCompoundIsRefused()
{
    QFile file(pathIn(QStringLiteral("plain.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?><java/>");
    file.close();

    CompoundFile reader;
    QVERIFY(!reader.open(file.fileName().toStdString()));
    // The same reader is used after a failed open, and a missing file has to fail in the same way
    // as a file of another format.
    QVERIFY(!reader.open(pathIn(QStringLiteral("missing.mof")).toStdString()));
    QVERIFY(!reader.errorString().empty());
}

void TestCompoundFile::fileInMissingFolderCannotBeCreated()
{
    CompoundFile writer;
    QVERIFY(!writer.create(pathIn(QStringLiteral("no/such/f.mof")).toStdString(), "Objects"));
    QVERIFY(!writer.write("x", 1));
}

// A save ended by a crash, a power loss or the user leaves the previous file and
// nothing else: the file being written has no name until it is complete.
void TestCompoundFile::killedWriteLeavesNothing()
{
    const QString path = pathIn(QStringLiteral("killed/Car.mof"));
    QVERIFY(QDir().mkpath(pathIn(QStringLiteral("killed"))));
    {
        CompoundFile previous;
        QVERIFY(previous.create(path.toStdString(), "Objects"));
        QVERIFY(previous.write("old", 3));
        QVERIFY(previous.close());
    }
    // The child gets a copy of this process. It must end inside its branch, or it would go on to
    // run the remaining tests a second time.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        CompoundFile writer;
        const QByteArray block(1 << 20, 'n');
        if (writer.create(path.toStdString(), "Objects")) {
            for (int i = 0; i < 8; ++i)
                writer.write(block.constData(), size_t(block.size()));
        }
        // SIGKILL cannot be caught and runs no destructors, so the writer gets no chance to clean
        // up. The _exit is reached only if raise fails, and the parent's check for a death by
        // signal then reports it.
        raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // Hidden entries are listed too, so a temporary file with a leading dot would show up here.
    QCOMPARE(QDir(pathIn(QStringLiteral("killed")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"Car.mof"});
    CompoundFile reader;
    QVERIFY(reader.open(path.toStdString()));
    QVERIFY(reader.openStream("Objects"));
    char bytes[3] = {};
    QVERIFY(reader.read(bytes, 3));
    QCOMPARE(QByteArray(bytes, 3), QByteArray("old"));
}

void TestCompoundFile::droppedWriteLeavesTargetAsItWas()
{
    const QString path = pathIn(QStringLiteral("dropped/Car.mof"));
    QVERIFY(QDir().mkpath(pathIn(QStringLiteral("dropped"))));
    CompoundFile writer;
    QVERIFY(writer.create(path.toStdString(), "Objects"));
    QVERIFY(writer.write("abc", 3));
    // No file had this name before, so the folder has to be empty again after the bytes already
    // written are dropped.
    writer.discard();
    QVERIFY(QDir(pathIn(QStringLiteral("dropped")))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                .isEmpty());
}

QTEST_GUILESS_MAIN(TestCompoundFile)
#include "TestCompoundFile.moc"
