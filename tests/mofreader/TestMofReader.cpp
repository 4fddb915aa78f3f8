/*
 * Checks the native reader from outside: a test writes a file with the editor's writer or from
 * hand-made records, a java process reads it, and the printed output is compared. Commands print
 * their results in order, so an expected list follows the command list, with file paths as
 * arguments that print nothing. Texts are printed in hexadecimal, which lets any byte be compared.
 * Each case works in its own temporary folder, while the compiled classes are shared.
 */
#include "core/Cp1253.h"
#include "tests/entityfiles/EntityFixture.h"
#include "tests/mofreader/RawStreams.h"
#include "tests/mofreader/ReaderScriptRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace RawStreams;

// Lets the enum be a column type in wholeEntity_data() and be fetched again by QFETCH.
Q_DECLARE_METATYPE(EntityFixture::Kind)

namespace {

// Takes the bytes as they stand in the file, so "ab" becomes "text:6162"; editorTextLine() is the
// one for texts that must be encoded first.
QString textLine(const QByteArray &bytes)
{
    return QStringLiteral("text:") + QString::fromLatin1(bytes.toHex());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The values of the lines "label value" that EntityWalk printed under that label.
QStringList valuesOf(const QStringList &lines, const QString &label)
{
    QStringList values;
    // The space belongs to the prefix: without it the label "picture" would also match the lines
    // of "picture-name".
    const QString prefix = label + u' ';
    for (const QString &line : lines) {
        if (line.startsWith(prefix))
            values << line.mid(prefix.size());
    }
    return values;
}

// A text as the editor writes it (Windows-1253), in hexadecimal.
QString hexOf(const QString &text)
{
    return QString::fromLatin1(Cp1253::encode(text).toHex());
}

QString editorTextLine(const QString &text)
{
    return QStringLiteral("text:") + hexOf(text);
}

// Where the editor's fixture keeps the pictures of the entity it makes.
QString picturesFolder(const QTemporaryDir &dir)
{
    return dir.filePath(QStringLiteral("pictures"));
}

// The bytes run 5, 18, 31, 44 and so on, and repeat only after 256 of them, because 13 is odd. A
// lost or shifted piece therefore shows up in the comparison.
QByteArray pictureBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 13 + 5);
    return bytes;
}

} // namespace

// The native reader as the modeller's Java VM uses it: real Java classes, the built
// library loaded with System.load, one java process per case.
class TestMofReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row it made.
    void plainEntityHeader_data();
    void plainEntityHeader();
    void pictureIntoMissingFolder();
    void wholeEntity_data();
    void wholeEntity();

    void readRecords_data();
    void readRecords();
    void pictureRecords_data();
    void pictureRecords();
    void xmlEntityFile();
    void openFailures_data();
    void openFailures();
    void streamNameWithoutCase_data();
    void streamNameWithoutCase();
    void pathsThatCannotBeConverted();
    void callsWithoutAnOpenFile();
    void openReleasesTheFileStillOpen();
    void filePaths_data();
    void filePaths();

private:
    // Runs the commands; %1 in them stands for the case's folder.
    QStringList run(const QTemporaryDir &dir, const QStringList &commands,
                    QByteArray *standardOutput = nullptr) const;

    // Its temporary folder holds the compiled classes and the library copy, so it has to live as
    // long as the tests run.
    ReaderScriptRunner m_runner;
};

void TestMofReader::initTestCase()
{
    // When this fails Qt Test runs none of the test functions, which all need the compiled
    // classes.
    QVERIFY2(m_runner.prepare(), qPrintable(m_runner.errorString()));
}

QStringList TestMofReader::run(const QTemporaryDir &dir, const QStringList &commands,
                               QByteArray *standardOutput) const
{
    QStringList arguments;
    // replace() leaves a command without %1 as it is, so plain commands and paths can share one
    // list.
    for (const QString &command : commands)
        arguments << QString(command).replace(QStringLiteral("%1"), dir.path());
    const ReaderScriptRunner::Result result = m_runner.runScript(arguments);
    // A failed process only gives a warning here; the lines it did print are still returned, and
    // the caller's comparison decides.
    if (!result.finished || result.exitCode != 0)
        qWarning("java failed (%d): %s", result.exitCode, result.standardError.constData());
    if (standardOutput)
        *standardOutput = result.standardOutput;
    return result.lines();
}

// The modeller reads a plain entity's header: six texts, the picture, the marker.
void TestMofReader::plainEntityHeader_data()
{
    QTest::addColumn<QString>("description");
    QTest::newRow("description") << QStringLiteral("Ένας σκύλος");
    QTest::newRow("empty description") << QString();
}

void TestMofReader::plainEntityHeader()
{
    QFETCH(QString, description);
    QTemporaryDir dir;
    EntityFixture editor(dir.path());
    editor.make(EntityFixture::Kind::Plain, picturesFolder(dir));
    // Changed between make() and the save, so the file holds this description instead of the
    // fixture's own.
    editor.entity().Description = description;
    QVERIFY(editor.files.SaveEntityMof(dir.filePath("car.mof")));
    const TModellerEntity &entity = editor.entity();
    const QString iconName = QFileInfo(entity.IconFile).fileName();

    // The six texts come first; the last three expected values answer icon, the end marker read by
    // int, and close.
    QCOMPARE(run(dir, {"open", "%1/car.mof", "text", "text", "text", "text", "text", "text",
                       "icon", "%1/copy.gif", "int", "close"}),
             QStringList({"1", textLine("OBJECT"), textLine("1.0.1.17"),
                          editorTextLine(entity.Guid), editorTextLine(entity.Name),
                          editorTextLine(description), editorTextLine(iconName), "1", "1", "1"}));
    QCOMPARE(readFile(dir.filePath("copy.gif")), readFile(entity.IconFile));
}

// The picture cannot be written, yet it is consumed: the end marker follows.
void TestMofReader::pictureIntoMissingFolder()
{
    QTemporaryDir dir;
    EntityFixture editor(dir.path());
    editor.make(EntityFixture::Kind::Plain, picturesFolder(dir));
    QVERIFY(editor.files.SaveEntityMof(dir.filePath("car.mof")));

    const QStringList lines
        = run(dir, {"open", "%1/car.mof", "text", "text", "text", "text", "text", "text", "icon",
                    "%1/missing/copy.gif", "int", "close"});
    // Skips the line of open and the six text lines. The 1 at index 7 is the result of icon, which
    // reports success even though no picture could be written.
    QCOMPARE(lines.mid(7), QStringList({"1", "1", "1"}));
    // The reader does not create a folder for the picture either.
    QVERIFY(!QFileInfo::exists(dir.filePath("missing")));
}

// EntityWalk reads the whole file as the modeller does, deciding by what it reads.
void TestMofReader::wholeEntity_data()
{
    QTest::addColumn<EntityFixture::Kind>("kind");
    QTest::addColumn<QString>("kindWord");
    QTest::newRow("simple") << EntityFixture::Kind::Simple << "INTEGER";
    QTest::newRow("logical") << EntityFixture::Kind::Logical << "LOGIC";
}

void TestMofReader::wholeEntity()
{
    QFETCH(EntityFixture::Kind, kind);
    QFETCH(QString, kindWord);
    QTemporaryDir dir;
    EntityFixture editor(dir.path());
    editor.make(kind, picturesFolder(dir));
    editor.assignPictures(picturesFolder(dir));
    QVERIFY(editor.files.SaveEntityMof(dir.filePath("car.mof")));
    const TModellerEntity &entity = editor.entity();
    // The folder must be there before the walk, since the reader creates none for the pictures it
    // writes.
    QVERIFY(QDir(dir.path()).mkdir("walk"));

    const ReaderScriptRunner::Result walk = m_runner.run(
        QStringLiteral("EntityWalk"), {dir.filePath("car.mof"), dir.filePath("walk")});
    QVERIFY2(walk.finished && walk.exitCode == 0, walk.standardError.constData());
    const QStringList lines = walk.lines();

    // EntityWalk prints a label before each hexadecimal value, so hexOf() is used here and not
    // editorTextLine().
    QCOMPARE(lines.mid(0, 8),
             QStringList({"open 1", "kind " + hexOf(kindWord), "version " + hexOf("1.0.1.17"),
                          "guid " + hexOf(entity.Guid), "name " + hexOf(entity.Name),
                          "description " + hexOf(entity.Description),
                          "icon " + hexOf(QFileInfo(entity.IconFile).fileName()), "picture 1"}));
    QStringList propertyNames;
    QStringList propertyNumbers;
    for (const auto &property : entity.Properties) {
        propertyNames << hexOf(property->Name);
        // Numbers start at 1: the size is taken before the new entry is added, so the first
        // property gives "1" and the second "2".
        propertyNumbers << QString::number(propertyNumbers.size() + 1);
    }
    QCOMPARE(valuesOf(lines, "property"), propertyNames);
    QCOMPARE(valuesOf(lines, "number"), propertyNumbers);
    const qint64 combinations = editor.overview.TotalCombinations();
    QVERIFY(combinations > 2);
    QCOMPARE(valuesOf(lines, "combinations"), QStringList{QString::number(combinations)});
    const QStringList pictureNames = valuesOf(lines, "picture-name");
    QCOMPARE(pictureNames.size(), combinations);
    QCOMPARE(readFile(dir.filePath("walk/0.pic")), readFile(entity.IconFile));
    const QDir pictures(picturesFolder(dir));
    // 0.pic is the entity's own picture, so the combination at index c is found in file c + 1:
    // index 0 in 1.pic, index 1 in 2.pic.
    for (qsizetype c = 0; c < pictureNames.size(); ++c) {
        // Undoes the hexadecimal and the Windows-1253 encoding to get the name under which the
        // source picture lies on disk.
        const QString name = Cp1253::decode(QByteArray::fromHex(pictureNames[c].toLatin1()));
        QCOMPARE(readFile(dir.filePath("walk/%1.pic").arg(c + 1)),
                 readFile(pictures.filePath(name)));
    }
    // The walk must end exactly at the stream's end: after the marker, further reads give 0 and an
    // empty text. A record read too short or too long would shift these lines.
    QCOMPARE(lines.mid(lines.size() - 3), QStringList({"end 1", "after 0", "after "}));
}

// Most rows put an integer after the record under test. Its value tells whether the reader
// consumed the right number of bytes: a 7 that comes back as 7 means it is still in step.
void TestMofReader::readRecords_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("expected");

    // Far longer than any fixed text buffer: the whole declared length is read and the
    // next record is still in step.
    const QByteArray longText(300, 'x');
    // The record declares 301 bytes, the 300 letters and the zero byte.
    QTest::newRow("long text") << text(longText) + integer(7) << QStringList{"text", "int"}
                               << QStringList{textLine(longText), "7"};
    // The text ends at the first zero byte, but all six declared bytes are consumed; otherwise the
    // next integer would start at "cd". The size is passed to QByteArray because it would stop at
    // that zero byte too.
    QTest::newRow("bytes after the zero byte")
        << integer(6) + QByteArray("ab\0cd\0", 6) + integer(7) << QStringList{"text", "int"}
        << QStringList{textLine("ab"), "7"};
    // The bytes come out as c1e2e3, with no conversion on the way. The empty text is a record of
    // length 1 holding just the zero byte.
    QTest::newRow("Windows-1253 bytes pass unchanged")
        << text("\xc1\xe2\xe3") + text("") << QStringList{"text", "text"}
        << QStringList{textLine("\xc1\xe2\xe3"), textLine("")};
    // A length beyond the stream's end is limited to what is left.
    QTest::newRow("length beyond the end, with zero byte")
        << integer(1000) + QByteArray("abc\0z", 5) << QStringList{"text", "int"}
        << QStringList{textLine("abc"), "0"};
    // With five bytes left the largest possible length is cut to 5, and the text ends where the
    // stream does. The second text finds no length and is empty.
    QTest::newRow("length beyond the end, no zero byte")
        << integer(0x7fffffff) + QByteArray("abcde") << QStringList{"text", "text"}
        << QStringList{textLine("abcde"), textLine("")};
    // Only the four bytes of the length are consumed, so the 7 directly after them is read
    // correctly.
    QTest::newRow("negative length reads nothing")
        << integer(-5) + integer(7) << QStringList{"text", "int"}
        << QStringList{textLine(""), "7"};
    // Differs from an empty text of the editor, whose length is 1: here there is not even a zero
    // byte to skip.
    QTest::newRow("zero length reads nothing")
        << integer(0) + integer(7) << QStringList{"text", "int"}
        << QStringList{textLine(""), "7"};
    // Two bytes are too few for a length, so the text is empty and the integer after it is 0.
    QTest::newRow("length cut short")
        << QByteArray("\x05\x00", 2) << QStringList{"text", "int"}
        << QStringList{textLine(""), "0"};
    // The three bytes left over do not make an integer: the third read gives 0 and not 0x030201,
    // and the fourth, at the end, gives 0 as well.
    QTest::newRow("integers, then past the end")
        << integer(-2) + integer(0x12345678) + QByteArray("\x01\x02\x03", 3)
        << QStringList{"int", "int", "int", "int"}
        << QStringList{"-2", QString::number(0x12345678), "0", "0"};
}

void TestMofReader::readRecords()
{
    QFETCH(QByteArray, stream);
    QFETCH(QStringList, commands);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    QVERIFY(writeCompoundFile(dir.filePath("f.mof"), stream));

    QCOMPARE(run(dir, QStringList{"open", "%1/f.mof"} + commands + QStringList{"close"}),
             QStringList{"1"} + expected + QStringList{"1"});
}

void TestMofReader::pictureRecords_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QString>("nextInteger");

    QTest::newRow("picture") << picture(pictureBytes(5000)) + integer(1) << pictureBytes(5000)
                             << "1";
    // The integer after the picture reads 1 only if all 200000 bytes were consumed.
    QTest::newRow("picture larger than one copy step")
        << picture(pictureBytes(200000)) + integer(1) << pictureBytes(200000) << "1";
    // A size of 0 still writes the file, leaving it empty, and the integer follows at once.
    QTest::newRow("empty picture") << picture("") + integer(1) << QByteArray("") << "1";
    // The size is checked against the stream before anything is allocated or written.
    QTest::newRow("size beyond the end")
        << integer(0x7fffffff) + pictureBytes(10) << pictureBytes(10) << "0";
    // Treated like an empty picture: the target is emptied, nothing beyond the size is consumed,
    // and the next integer is 1.
    QTest::newRow("negative size") << integer(-3) + integer(1) << QByteArray("") << "1";
}

void TestMofReader::pictureRecords()
{
    QFETCH(QByteArray, stream);
    QFETCH(QByteArray, written);
    QFETCH(QString, nextInteger);
    QTemporaryDir dir;
    QVERIFY(writeCompoundFile(dir.filePath("f.mof"), stream));
    // The target already holds more bytes than the largest picture, 300000 against 200000, so old
    // content would remain visible behind the new picture if the file were not cut.
    QFile existing(dir.filePath("out.jpg"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write(QByteArray(300000, 'o'));
    existing.close();

    QCOMPARE(run(dir, {"open", "%1/f.mof", "icon", "%1/out.jpg", "int", "close"}),
             QStringList({"1", "1", nextInteger, "1"}));
    QCOMPARE(readFile(dir.filePath("out.jpg")), written);
}

void TestMofReader::xmlEntityFile()
{
    QTemporaryDir dir;
    EntityFixture editor(dir.path());
    editor.make(EntityFixture::Kind::Simple, picturesFolder(dir));
    QVERIFY(editor.files.SaveEntityXml(dir.filePath("car.xml")));

    QByteArray standardOutput;
    run(dir, {"open", "%1/car.xml", "text", "close"}, &standardOutput);
    // An XML file is no compound file, so open fails. The message has no line end of its own,
    // which puts open's result 0 on the same line; the empty text and close's 1 follow.
    QCOMPARE(standardOutput, "Failed to open storage0\n" + textLine("").toLatin1() + "\n1\n");
}

void TestMofReader::openFailures_data()
{
    // Null and empty differ in these columns. A stream name asks for a compound file, bytes
    // without a name are written as a plain file, and null for both means that no file is made.
    QTest::addColumn<QByteArray>("fileBytes");
    QTest::addColumn<QByteArray>("streamName");
    QTest::addColumn<QByteArray>("output");

    const QByteArray storageFailure = "Failed to open storage0\n";
    QTest::newRow("empty file") << QByteArray("") << QByteArray() << storageFailure;
    QTest::newRow("missing file") << QByteArray() << QByteArray() << storageFailure;
    // The storage itself opens here, so there is no message, only the result 0.
    QTest::newRow("no stream Objects")
        << integer(1) << QByteArray("Other") << QByteArray("0\n");
}

// After a failed open nothing is open: the integer that follows reads 0.
void TestMofReader::openFailures()
{
    QFETCH(QByteArray, fileBytes);
    QFETCH(QByteArray, streamName);
    QFETCH(QByteArray, output);
    QTemporaryDir dir;
    const QString path = dir.filePath("entity.mof");
    // isNull() and not isEmpty(): the row "empty file" has empty bytes that are not null, and must
    // still create its file.
    if (!streamName.isNull()) {
        QVERIFY(writeCompoundFile(path, fileBytes, streamName.constData()));
    } else if (!fileBytes.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fileBytes);
    }

    QByteArray standardOutput;
    run(dir, {"open", "%1/entity.mof", "int", "close"}, &standardOutput);
    // The 0 answers int and the 1 answers close, which succeeds with nothing open.
    QCOMPARE(standardOutput, output + "0\n1\n");
}

void TestMofReader::streamNameWithoutCase_data()
{
    QTest::addColumn<QByteArray>("streamName");
    QTest::newRow("upper case") << QByteArray("OBJECTS");
    QTest::newRow("lower case") << QByteArray("objects");
}

// Compound-file names compare without case where these files are made.
void TestMofReader::streamNameWithoutCase()
{
    QFETCH(QByteArray, streamName);
    QTemporaryDir dir;
    QVERIFY(writeCompoundFile(dir.filePath("f.mof"), integer(7), streamName.constData()));
    QCOMPARE(run(dir, {"open", "%1/f.mof", "int", "close"}), QStringList({"1", "7", "1"}));
}

// A null string or one with a zero character gives no path: open fails without the
// storage message, and createIcon consumes no record.
void TestMofReader::pathsThatCannotBeConverted()
{
    QTemporaryDir dir;
    QVERIFY(writeCompoundFile(dir.filePath("f.mof"), picture(pictureBytes(4)) + integer(1)));

    QByteArray standardOutput;
    run(dir,
        {"open-null", "open-zero", "%1/f.mof", "open", "%1/f.mof", "icon-null", "int", "close"},
        &standardOutput);
    // The results answer open-null, open-zero, open, icon-null, int and close. The 4 is the size
    // field of the picture: icon-null printed 1 but left the record unread, so int found its first
    // four bytes.
    QCOMPARE(standardOutput, QByteArray("0\n0\n1\n1\n4\n1\n"));
}

void TestMofReader::callsWithoutAnOpenFile()
{
    QTemporaryDir dir;
    QVERIFY(writeCompoundFile(dir.filePath("f.mof"), integer(5) + picture(pictureBytes(4))));

    // The same calls are made twice, before any open and after a close. The file begins with the
    // integer 5, so the 0 read after the close shows that its stream is no longer used.
    QCOMPARE(run(dir, {"int", "text", "icon", "%1/before.jpg", "close", "open", "%1/f.mof", "close",
                       "int", "text", "icon", "%1/after.jpg", "close"}),
             QStringList({"0", textLine(""), "1", "1", "1", "1", "0", textLine(""), "1", "1"}));
    // icon printed 1 both times, yet without an open file it creates no picture.
    QVERIFY(!QFile::exists(dir.filePath("before.jpg")));
    QVERIFY(!QFile::exists(dir.filePath("after.jpg")));
}

void TestMofReader::openReleasesTheFileStillOpen()
{
    QTemporaryDir dir;
    QVERIFY(writeCompoundFile(dir.filePath("a.mof"), text("first")));
    QVERIFY(writeCompoundFile(dir.filePath("b.mof"), text("second")));

    // No close stands between the two opens. The text comes from b.mof, and the single close at
    // the end succeeds.
    QCOMPARE(run(dir, {"open", "%1/a.mof", "open", "%1/b.mof", "text", "close"}),
             QStringList({"1", "1", textLine("second"), "1"}));
}

void TestMofReader::filePaths_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("mofName");
    QTest::addColumn<QString>("pictureName");

    // The path is the bytes of getBytes(), here UTF-8 as the VM's default character
    // set, which is also how the names are stored on disk.
    QTest::newRow("Greek names") << QStringLiteral("Οντότητες") << QStringLiteral("σκύλος.mof")
                                 << QStringLiteral("εικόνα.jpg");
    // Beyond the 259 characters of a Windows path: nothing here limits a path.
    const QString part(120, u'f');
    // The folder part alone has 362 characters, three times 120 and two slashes. Each single name
    // stays at 204 or less, because common file systems allow 255 bytes for one name.
    QTest::newRow("longer than 259 characters")
        << part + u'/' + part + u'/' + part << QString(200, u'm') + QStringLiteral(".mof")
        << QString(200, u'p') + QStringLiteral(".jpg");
}

void TestMofReader::filePaths()
{
    QFETCH(QString, folder);
    QFETCH(QString, mofName);
    QFETCH(QString, pictureName);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(folder));
    const QString mofPath = dir.filePath(folder + u'/' + mofName);
    const QString picturePath = dir.filePath(folder + u'/' + pictureName);
    QVERIFY(writeCompoundFile(mofPath, picture(pictureBytes(64)) + integer(1)));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Fixes the character set for the java process whatever the locale of the machine; in a plain
    // C locale the Greek names might not survive as arguments.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));

    // Calls the runner directly, because run() has no parameter for an environment; the paths are
    // therefore complete and need no %1.
    const ReaderScriptRunner::Result result = m_runner.runScript(
        {"open", mofPath, "icon", picturePath, "int", "close"}, environment);
    QCOMPARE(result.lines(), QStringList({"1", "1", "1", "1"}));
    QCOMPARE(readFile(picturePath), pictureBytes(64));
}

// Makes an application object without a GUI, so this test needs no display.
QTEST_GUILESS_MAIN(TestMofReader)
#include "TestMofReader.moc"
