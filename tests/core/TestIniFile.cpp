/*
 * Checks IniFile against real files: bytes are put on disk, an IniFile is opened on the path, and
 * its answers are compared. The reading tests fix how a line is split, trimmed, unquoted, cut and
 * decoded, with readString and readSection held to the same rules. The writing tests call
 * writeString and then look at the disk, through a second IniFile or the raw bytes, so a value
 * kept only in memory would not pass. Refused writes must give a reason, and where a file was
 * there before, leave it byte for byte the same.
 */
#include "core/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Qt Test runs the private slots on one object. A slot whose name ends in _data fills the table
// for the slot of the same name, which then runs once for each row.
class TestIniFile : public QObject
{
    Q_OBJECT

private:
    // Puts the bytes in the folder's one test.ini and returns its path. The file is closed when
    // the local QFile goes out of scope, so the content is on disk before a caller opens it. Each
    // call replaces what the last one wrote, so a test can't hold two different files made here.
    QString writeFile(const QByteArray &content)
    {
        const QString path = m_dir.filePath(QStringLiteral("test.ini"));
        // Opened without QIODevice::Text, so line ends and non-ASCII bytes reach the disk exactly
        // as given on every platform.
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
        return path;
    }

    // Lives as long as the test object, so the tests share the folder; it is deleted with its
    // files at the end.
    QTemporaryDir m_dir;

private slots:
    // Each row is one line of a section, the longest result allowed, and the value expected.
    // Together the rows fix the order of the steps: split at the first "=", trim, take off one
    // enclosing pair of quotes, then cut to length.
    void readsByProfileRules_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("maxChars");
        QTest::addColumn<QString>("expected");

        QTest::newRow("plain") << QByteArray("k=value") << 2047 << "value";
        QTest::newRow("blanks trimmed") << QByteArray("k =  a b \t") << 2047 << "a b";
        QTest::newRow("double quotes") << QByteArray("k=\" kept \"") << 2047 << " kept ";
        QTest::newRow("single quotes") << QByteArray("k=' x'") << 2047 << " x";
        // Trimming comes first: the blanks outside go, the quotes are then the outermost
        // characters and come off, and the blank inside them stays.
        QTest::newRow("quotes after trim") << QByteArray("k=  \"About \"  ") << 2047 << "About ";
        QTest::newRow("unpaired quote kept") << QByteArray("k=\"open") << 2047 << "\"open";
        QTest::newRow("mixed quotes kept") << QByteArray("k=\"x'") << 2047 << "\"x'";
        // The single character is both first and last, so a check of the two ends alone would take
        // it for a pair.
        QTest::newRow("lone quote kept") << QByteArray("k=\"") << 2047 << "\"";
        QTest::newRow("empty value") << QByteArray("k=") << 2047 << "";
        QTest::newRow("cut to buffer") << QByteArray("k=abcdefgh") << 5 << "abcde";
        // Quotes come off before the cut: "abcdef" becomes abcdef, then abc. Cutting first would
        // leave a quote and ab, with no closing quote to match.
        QTest::newRow("cut after unquoting") << QByteArray("k=\"abcdef\"") << 3 << "abc";
        QTest::newRow("equals in value") << QByteArray("k=a=b") << 2047 << "a=b";
        QTest::newRow("key case") << QByteArray("K=upper") << 2047 << "upper";
        // The test adds the line feed itself, so this line ends in CR LF and the CR must not
        // become part of the value.
        QTest::newRow("crlf") << QByteArray("k=dos\r") << 2047 << "dos";
    }

    void readsByProfileRules()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, maxChars);
        QFETCH(QString, expected);
        // The first section holds the same key with another value, so a search that ignored
        // sections would return "wrong". The heading has blanks inside its brackets and a capital,
        // yet is asked for as "sect".
        const IniFile ini(writeFile("[Other]\nk=wrong\n[ Sect ]\n" + line + "\n"));
        QCOMPARE(ini.readString(QStringLiteral("sect"), QStringLiteral("k"), QStringLiteral("def"),
                                maxChars),
                 expected);
        // The whole section must agree with the single read, cut included. Keys come back in lower
        // case: the row with "K=upper" is expected under "k" too.
        const QHash<QString, QString> section = ini.readSection(QStringLiteral("sect"), maxChars);
        QCOMPARE(section, (QHash<QString, QString>{{QStringLiteral("k"), expected}}));
    }

    void sectionReadInOnePass()
    {
        // The first line of a key wins, lines without "=" are no keys, and a second
        // section of the same name is not read, as with readString.
        const IniFile ini(writeFile("[a]\nx=0\n[frmeditor]\n1=one\nnote\n1=again\nAb= c \n"
                                    "[b]\n2=other\n[FrmEditor]\n3=later\n"));
        // "Ab= c " gives the key "ab" and the value "c"; "note" has no "=" and "1=again" comes
        // second, so neither leaves a trace.
        const QHash<QString, QString> expected{{QStringLiteral("1"), QStringLiteral("one")},
                                               {QStringLiteral("ab"), QStringLiteral("c")}};
        QCOMPARE(ini.readSection(QStringLiteral("frmeditor")), expected);
        // Key 3 stands only under the second heading, which differs in case alone, so it counts as
        // the same section and is not read.
        QCOMPARE(ini.readString(QStringLiteral("frmeditor"), QStringLiteral("3"), QStringLiteral("def")),
                 QStringLiteral("def"));
        QVERIFY(ini.readSection(QStringLiteral("none")).isEmpty());
    }

    void missingFileSectionOrKeyGiveDefault()
    {
        const IniFile missing(m_dir.filePath(QStringLiteral("none.ini")));
        QVERIFY(!missing.exists());
        QCOMPARE(missing.readString("a", "b", "dflt"), QStringLiteral("dflt"));

        const IniFile ini(writeFile("[a]\nb=1\n"));
        QCOMPARE(ini.readString("a", "c", "dflt"), QStringLiteral("dflt"));
        // Key b exists, but in another section, so the default must come back.
        QCOMPARE(ini.readString("x", "b", "dflt"), QStringLiteral("dflt"));
        QCOMPARE(ini.readString("a", "b", "dflt"), QStringLiteral("1"));
    }

    void firstOfDuplicateKeysWins()
    {
        const IniFile ini(writeFile("[a]\nk=first\nk=second\n"));
        QCOMPARE(ini.readString("a", "k"), QStringLiteral("first"));
    }

    // The bytes are no valid UTF-8, since CD opens a two-byte character and DD can't continue one.
    // That makes the reader fall back to the Windows code page.
    void readsWindows1253WhenNotUtf8()
    {
        // "Νέα" in Windows-1253.
        const IniFile ini(writeFile("[frmeditor]\n52=\xCD\xDD\xE1\n"));
        QCOMPARE(ini.readString("frmeditor", "52"), QStringLiteral("Νέα"));
    }

    // The mark must be dropped before the lines are read. Left in place, it would stand before the
    // "[" of the first line and hide the heading.
    void readsUtf8WithByteOrderMark()
    {
        const IniFile ini(writeFile("\xEF\xBB\xBF[frmeditor]\n52=Νέα\n"));
        QCOMPARE(ini.readString("frmeditor", "52"), QStringLiteral("Νέα"));
    }

    // Covers the three kinds of write: a new key in a section that exists, a new value for a key
    // given in other case, and a section that is not there yet.
    void writesKeepOtherLines()
    {
        const QString path = writeFile("; note\n[recused]\n1=/a.xml\n\n[languages]\ndef=x.txt\n");
        {
            IniFile ini(path);
            QVERIFY(ini.writeString("recused", "2", "/b.xml"));
            QVERIFY(ini.writeString("languages", "DEF", "y.txt"));
            QVERIFY(ini.writeString("new", "k", "v"));
        }
        const IniFile reread(path);
        QCOMPARE(reread.readString("recused", "1"), QStringLiteral("/a.xml"));
        QCOMPARE(reread.readString("recused", "2"), QStringLiteral("/b.xml"));
        QCOMPARE(reread.readString("languages", "def"), QStringLiteral("y.txt"));
        QCOMPARE(reread.readString("new", "k"), QStringLiteral("v"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The new key goes right after the section's last key, before the blank line that parts it
        // from the next section, and the note at the top stays.
        QVERIFY(file.readAll().startsWith("; note\n[recused]\n1=/a.xml\n2=/b.xml\n"));
    }

    void writeCreatesMissingFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("fresh.cfg"));
        IniFile ini(path);
        QVERIFY(ini.writeString("recused", "1", "/x.mof"));
        QCOMPARE(IniFile(path).readString("recused", "1"), QStringLiteral("/x.mof"));
    }

    // Texts such as file names hold any character; each reads back as written, and
    // none can add a section or a key to the file.
    void valuesReadBackAsWritten_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("equals sign") << "/home/a=b/Car.xml";
        QTest::newRow("brackets") << "/home/[recovery]/Car.xml";
        QTest::newRow("closing bracket first") << "]x[";
        QTest::newRow("section look") << "[recovery]";
        QTest::newRow("key look") << "interval=0";
        // Stored bare, these blanks would be trimmed on reading, so the writer has to protect
        // them.
        QTest::newRow("blanks at both ends") << "  /a b/Car.xml  ";
        // Stored bare, this would come back without its quotes, because reading takes off one
        // enclosing pair.
        QTest::newRow("enclosing double quotes") << "\"/a/Car.xml\"";
        QTest::newRow("enclosing single quotes") << "'x'";
        QTest::newRow("one quote") << "\"";
        QTest::newRow("quote at one end") << "\"/a/b";
        QTest::newRow("empty") << "";
    }

    void valuesReadBackAsWritten()
    {
        QFETCH(QString, value);
        // The second section stands guard: its interval must still read 120 after the write.
        const QString path = writeFile("[recused]\n1=/old.xml\n[recovery]\ninterval=120\n");
        QVERIFY(IniFile(path).writeString("recused", "1", value));
        const IniFile reread(path);
        QCOMPARE(reread.readString("recused", "1"), value);
        QCOMPARE(reread.readString("recovery", "interval"), QStringLiteral("120"));
    }

    void lineBreaksAddNoLines_data()
    {
        QTest::addColumn<QString>("value");
        // Written as it stands, this would put a [recovery] section with interval=0 ahead of the
        // real one. As the first section of a name wins, interval would then read 0 instead of
        // 120.
        QTest::newRow("LF") << "/home/x\n[recovery]\ninterval=0\n.xml";
        QTest::newRow("CR") << "/home/x\r[recovery]\rinterval=0\r.xml";
        QTest::newRow("CR LF") << "/home/x\r\n[recovery]\r\ninterval=0";
        // This would add no more than an empty line, but is refused like the others.
        QTest::newRow("LF at the end") << "/home/x.xml\n";
    }

    // A value holding a line break is refused with a reason; the file stays as it was.
    void lineBreaksAddNoLines()
    {
        QFETCH(QString, value);
        const QByteArray before = "[recused]\n1=/old.xml\n[recovery]\ninterval=120\n";
        const QString path = writeFile(before);
        IniFile ini(path);
        QVERIFY(!ini.writeString("recused", "1", value));
        QVERIFY(!ini.errorString().isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QCOMPARE(IniFile(path).readString("recovery", "interval"), QStringLiteral("120"));
    }

    void lineBreaksInNamesAddNoLines_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::newRow("key") << "classes" << "{id}=x\n[recovery]\ninterval";
        // Between the brackets of a heading this name would make two lines, [classes] and
        // [recovery].
        QTest::newRow("section") << "classes]\r\n[recovery" << "interval";
    }

    // A section or key name holding a line break is refused too; the file stays as it was.
    void lineBreaksInNamesAddNoLines()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        const QByteArray before = "[recovery]\ninterval=120\n";
        const QString path = writeFile(before);
        IniFile ini(path);
        // The value is plain here, so the refusal can come only from the names.
        QVERIFY(!ini.writeString(section, key, "0"));
        QVERIFY(!ini.errorString().isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    // A missing file is created on writing, but missing folders are not, so this write has to fail
    // and say why.
    void writeFailureIsReported()
    {
        IniFile ini(m_dir.filePath(QStringLiteral("no/such/folder/file.ini")));
        QVERIFY(!ini.writeString("a", "b", "c"));
        QVERIFY(!ini.errorString().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "TestIniFile.moc"
