/*
 * Round-trip tests of entity files, each run against a temporary folder that is set up again
 * first. A file comes either from a writer fixture that saves an entity, or from records written
 * one by one, which gives texts a writer on this machine might not produce. A separate reader
 * fixture then loads it, and the test compares the loaded entity, the message list or the pictures
 * shown. Two tests also look at the saved file without the reader: one through an external Python
 * script, one through pugixml. Slots ending in _data supply the rows for the slot of the same
 * name.
 */
#include "core/Cp1253.h"
#include "entityfiles/EntityOverview.h"
#include "tests/entityfiles/EntityFixture.h"
#include "tests/entityfiles/MofCrafting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <pugixml.hpp>

#include <memory>

namespace {

// Goes into the header of the crafted files; no test compares it after loading.
const QString Guid = QStringLiteral("0A1B2C3D-4E5F-60718293A4B5C6D7E8F9");

} // namespace

// Entity files as they travel between the machines of a class: written by one editor
// and read by another one, or by the modeller's readers.
class TestExchangedFiles : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before every data row, so rows can
    // reuse a file name such as colour.mof.
    void init();
    void eventualColourIsWrittenSigned();
    void storedColourTextsAreRead_data();
    void storedColourTextsAreRead();
    void mofNumbersOfEitherSeparatorAreRead_data();
    void mofNumbersOfEitherSeparatorAreRead();
    void controlCharactersAreSavedAsQuestionMarks_data();
    void controlCharactersAreSavedAsQuestionMarks();
    void failedMofSaveNamesItsReason();
    void picturesOfOneNameStayApart_data();
    void picturesOfOneNameStayApart();

private:
    // Declared outside the slots, because Qt Test would run a private slot without arguments as a
    // test of its own.
    QStringList walkWithOlefile(const QString &mofPath) const;

    FixtureFolder m_folder;
};

// When the QVERIFY here fails, Qt Test does not run the test function that follows.
void TestExchangedFiles::init()
{
    QVERIFY(m_folder.renew());
}

// Returns the script's output as lines, without empty ones. On a failed start, a timeout or a
// non-zero exit code it returns a single "failed: " line with the error output, so a caller
// looking for an expected line fails instead of crashing.
QStringList TestExchangedFiles::walkWithOlefile(const QString &mofPath) const
{
    QProcess walk;
    walk.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(ENTITYFILES_MOFWALK), mofPath});
    // The limit is in milliseconds, so the script gets three minutes.
    if (!walk.waitForFinished(180000) || walk.exitCode() != 0)
        return {QStringLiteral("failed: ") + QString::fromUtf8(walk.readAllStandardError())};
    return QString::fromUtf8(walk.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// The XML file and the modeller's reader hold -16777216 for the colour 0xFF000000.
void TestExchangedFiles::eventualColourIsWrittenSigned()
{
    auto writer = m_folder.newFixture(QStringLiteral("writer"));
    writer->make(EntityFixture::Kind::Logical, m_folder.path(QStringLiteral("pictures")));
    // make() has to come first: it builds the property and the eventual row that are dereferenced
    // here.
    writer->property(0).EventualRows->front()->Color = 0xFF000000u;
    const QString file = m_folder.path(QStringLiteral("Light.mof"));
    QVERIFY(writer->files.SaveEntityMof(file));
    // QStringList::contains compares whole lines, so the leading space and the full tuple must
    // match the script's output exactly. The signed value is 0xFF000000 = 4278190080, less
    // 4294967296, which is -16777216.
    QVERIFY(walkWithOlefile(file).contains(
        QStringLiteral(" item=1 -16777216 on 1.0 (1, 1, '0', '1.0')")));

    auto reader = m_folder.newFixture(QStringLiteral("reader"));
    QVERIFY2(reader->files.LoadEntityFile(file), qPrintable(reader->messages.texts.join(u'\n')));
    // The signed text must come back as the same unsigned 32-bit value, with no bits lost on the
    // way.
    QCOMPARE(reader->property(0).EventualRows->front()->Color, 0xFF000000u);
}

// Accepted texts run from the lowest signed to the highest unsigned 32-bit value, so -16777216 and
// 4278190080 both give 0xFF000000. A row with a message expects the load to fail; its colour of 0
// is never compared.
void TestExchangedFiles::storedColourTextsAreRead_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<quint32>("color");
    QTest::addColumn<QString>("message");
    QTest::newRow("signed") << "-16777216" << 0xFF000000u << QString();
    QTest::newRow("unsigned, as earlier files hold it") << "4278190080" << 0xFF000000u << QString();
    QTest::newRow("small") << "1193046" << 0x123456u << QString();
    QTest::newRow("lowest signed") << "-2147483648" << 0x80000000u << QString();
    QTest::newRow("highest unsigned") << "4294967295" << 0xFFFFFFFFu << QString();
    // One more than the highest unsigned value: cut to 32 bits it would pass as 0, so the row asks
    // for an error instead.
    QTest::newRow("beyond 32 bits") << "4294967296" << 0u
                                    << "'4294967296' is not a valid integer value";
    QTest::newRow("below 32 bits") << "-2147483649" << 0u
                                   << "'-2147483649' is not a valid integer value";
}

void TestExchangedFiles::storedColourTextsAreRead()
{
    QFETCH(QString, stored);
    QFETCH(quint32, color);
    QFETCH(QString, message);
    const QString file = m_folder.path(QStringLiteral("colour.mof"));
    // The records carry no names here, only values in sequence, so the order of these calls is the
    // file format. Only the colour text varies between rows.
    QVERIFY(WriteCraftedMof(file, [&](MofRecordWriter &r) {
        WriteMofHeader(r, QStringLiteral("LOGIC"), Guid, QStringLiteral("car.gif"));
        r.writeInteger(1);
        WritePropertyHead(r, QStringLiteral("EVENTUAL"), 1);
        r.writeInteger(1);
        WriteLogicalItem(r, 1, stored, QStringLiteral("on"), QStringLiteral("0"));
        r.writeInteger(1);
        WriteFirstCombination(r, QStringLiteral("car.gif"));
        r.writeInteger(1);
    }));
    auto reader = m_folder.newFixture(QStringLiteral("reader"));
    const bool loaded = reader->files.LoadEntityFile(file);
    if (!message.isEmpty()) {
        QVERIFY(!loaded);
        // Comparing the whole list also proves that the failure is reported once, with nothing
        // else beside it.
        QCOMPARE(reader->messages.texts, QStringList{message});
        // Leaves before property(0) is touched, since the load was refused.
        return;
    }
    QVERIFY2(loaded, qPrintable(reader->messages.texts.join(u'\n')));
    QCOMPARE(reader->property(0).EventualRows->front()->Color, color);
}

void TestExchangedFiles::mofNumbersOfEitherSeparatorAreRead_data()
{
    // Texts with "#" stand for the decimal separator of the machine that wrote the
    // file; the property keeps its texts with "~", the reader's separator.
    QTest::addColumn<QString>("writtenSeparator");
    QTest::addColumn<QStringList>("stored"); // Min, Max, Init, Start, End
    QTest::addColumn<QStringList>("kept");   // Min, Max, Init
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    const QStringList stored{"0#5", "12#25", "4#1", "0#5", "12#25"};
    const QStringList kept{"0~5", "12~25", "4~1"};
    // Whatever separator this machine uses, at least one of the comma and period rows is foreign
    // to it, so the conversion is exercised everywhere.
    QTest::newRow("written with a comma") << "," << stored << kept << 0.5 << 12.25;
    QTest::newRow("written with a period") << "." << stored << kept << 0.5 << 12.25;
    QTest::newRow("whole numbers") << "," << QStringList{"0", "100", "7", "0", "100"}
                                   << QStringList{"0", "100", "7"} << 0.0 << 100.0;
    // The exponent must survive as text: "2#5E+20" is written as "2.5E+20" and is kept as
    // "2,5E+20" where the reader uses a comma.
    QTest::newRow("exponent") << "." << QStringList{"1E-05", "2#5E+20", "0", "1E-05", "2#5E+20"}
                              << QStringList{"1E-05", "2~5E+20", "0"} << 1e-05 << 2.5e20;
}

// A MOF file keeps REAL numbers as texts with the separator of the machine that wrote
// it; another machine of the class must still open it, whichever its separator.
void TestExchangedFiles::mofNumbersOfEitherSeparatorAreRead()
{
    QFETCH(QString, writtenSeparator);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, kept);
    QFETCH(double, start);
    QFETCH(double, end);
    const QString own = QLocale::system().decimalPoint();
    // Works on a copy, because QString::replace changes the string in place and the fetched list
    // is const.
    const auto written = [&](int i) { return QString(stored[i]).replace(u'#', writtenSeparator); };
    const QString file = m_folder.path(QStringLiteral("real.mof"));
    QVERIFY(WriteCraftedMof(file, [&](MofRecordWriter &r) {
        WriteMofHeader(r, QStringLiteral("INTEGER"), Guid, QStringLiteral("car.gif"));
        r.writeInteger(1);
        WritePropertyHead(r, QStringLiteral("DOUBLE"), 1);
        // Minimum, maximum and initial value come first; the start and end of the single state
        // follow further down, as entries 3 and 4 of the list.
        r.writeText(written(0));
        r.writeText(written(1));
        r.writeText(written(2));
        r.writeText(QStringLiteral("kg"));
        r.writeInteger(1);
        r.writeInteger(1);
        r.writeText(written(3));
        r.writeText(written(4));
        r.writeInteger(1);
        WriteFirstCombination(r, QStringLiteral("car.gif"));
        r.writeInteger(1);
    }));
    auto reader = m_folder.newFixture(QStringLiteral("reader"));
    QVERIFY2(reader->files.LoadEntityFile(file), qPrintable(reader->messages.texts.join(u'\n')));
    const TModProperty &property = reader->property(0);
    // The three limits are compared as texts, in the reader's own separator, while the state's
    // bounds below are compared as numbers.
    QCOMPARE(property.MinValue, QString(kept[0]).replace(u'~', own));
    QCOMPARE(property.MaxValue, QString(kept[1]).replace(u'~', own));
    QCOMPARE(property.InitValue, QString(kept[2]).replace(u'~', own));
    QCOMPARE(property.States.front()->StartValue, start);
    QCOMPARE(property.States.front()->EndValue, end);
}

void TestExchangedFiles::controlCharactersAreSavedAsQuestionMarks_data()
{
    QTest::addColumn<QByteArray>("stored"); // Windows-1253 bytes of the MOF text
    QTest::addColumn<QString>("saved");     // the XML file's text
    // The literal is split because a hex escape takes every hex digit after it: "\x01b" would be
    // one character, not 0x01 followed by b.
    QTest::newRow("start of heading") << QByteArray("a\x01" "b") << QStringLiteral("a?b");
    // XML 1.0 allows 0x7F, so only the escape character becomes a question mark.
    QTest::newRow("escape and delete") << QByteArray("\x1b[0m\x7f") << QStringLiteral("?[0m\x7f");
    QTest::newRow("tab and line ends kept") << QByteArray("a\tb\nc") << QStringLiteral("a\tb\nc");
    // In Windows-1253 the bytes E1 and E2 are α and β; only the 02 between them is replaced.
    QTest::newRow("Greek kept") << QByteArray("\xe1\x02\xe2") << QStringLiteral("α?β");
}

// A MOF text may hold control characters that XML 1.0 cannot; saving the entity as
// XML must still succeed.
void TestExchangedFiles::controlCharactersAreSavedAsQuestionMarks()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, saved);
    const QString mof = m_folder.path(QStringLiteral("control.mof"));
    QVERIFY(WriteCraftedMof(mof, [&](MofRecordWriter &r) {
        WriteMofHeader(r, QStringLiteral("INTEGER"), Guid, QStringLiteral("car.gif"));
        r.writeInteger(1);
        // Type and name are written by hand instead of through WritePropertyHead, since the name
        // has to carry the row's own bytes.
        r.writeText(QStringLiteral("INTEGER"));
        r.writeText(Cp1253::decode(stored.constData(), stored.size()));
        r.writeInteger(1);
        r.writeText(QString());
        WriteIntegerRange(r);
        r.writeInteger(1);
        r.writeInteger(1);
        r.writeInteger(0);
        r.writeInteger(1);
        r.writeInteger(1);
        WriteFirstCombination(r, QStringLiteral("car.gif"));
        r.writeInteger(1);
    }));
    auto editor = m_folder.newFixture(QStringLiteral("editor"));
    QVERIFY2(editor->files.LoadEntityFile(mof), qPrintable(editor->messages.texts.join(u'\n')));
    const QString xml = m_folder.path(QStringLiteral("lib/Control.xml"));
    QDir().mkpath(m_folder.path(QStringLiteral("lib")));
    QVERIFY2(editor->files.SaveEntityXml(xml), qPrintable(editor->messages.texts.join(u'\n')));

    pugi::xml_document document;
    // parse_ws_pcdata keeps text nodes that consist only of whitespace, which pugixml drops by
    // default.
    QVERIFY(document.load_file(QFile::encodeName(xml).constData(), pugi::parse_default | pugi::parse_ws_pcdata));
    const pugi::xpath_node name = document.select_node(
        "/java/object/void[@property='AttributeList']/void/object/void[@property='Name']/string");
    // If the path finds no node, pugixml gives an empty text; no row expects one, so a missing
    // name fails here too.
    QCOMPARE(QString::fromUtf8(name.node().text().get()), saved);
}

void TestExchangedFiles::failedMofSaveNamesItsReason()
{
    auto writer = m_folder.newFixture(QStringLiteral("writer"));
    writer->make(EntityFixture::Kind::Plain, m_folder.path(QStringLiteral("pictures")));
    // The folder "missing" is not created by this test, which is what makes the save fail.
    QVERIFY(!writer->files.SaveEntityMof(m_folder.path(QStringLiteral("missing/Car.mof"))));
    // Also guards the front() calls below, which need a non-empty list.
    QCOMPARE(writer->messages.texts.size(), 1);
    QVERIFY2(writer->messages.texts.front().startsWith(QStringLiteral(
                 "Failed to create the RootStorage! - Σφάλμα δημιουργίας αρχείου!\n")),
             qPrintable(writer->messages.texts.front()));
    // The system's own reason must follow the fixed bilingual first line.
    QVERIFY2(writer->messages.texts.front().contains(QStringLiteral("No such file or directory")),
             qPrintable(writer->messages.texts.front()));
}

void TestExchangedFiles::picturesOfOneNameStayApart_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("second"); // the bytes of the second folder's red.jpg
    QTest::addColumn<QStringList>("stored"); // names of the four combinations' pictures
    // Must equal the bytes of the same name in the test itself, or the "same bytes" rows would no
    // longer describe two equal pictures.
    const QByteArray first("red from the first folder");
    for (const QString &file : {QStringLiteral("Car.xml"), QStringLiteral("Car.mof")}) {
        // Three different contents take three names, and the fourth picture, equal to the first,
        // shares red.jpg.
        QTest::addRow("%s different", qPrintable(file))
            << file << QByteArray("red from the second folder")
            << QStringList{"red.jpg", "red_2.jpg", "red_3.jpg", "red.jpg"};
        // The second picture now shares red.jpg as well, so the third folder's picture gets the
        // first free number, red_2.jpg.
        QTest::addRow("%s same bytes", qPrintable(file))
            << file << first << QStringList{"red.jpg", "red.jpg", "red_2.jpg", "red.jpg"};
    }
}

// Pictures chosen from different folders may share a file name; each entity state
// must still show its own picture after a save and a load.
void TestExchangedFiles::picturesOfOneNameStayApart()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, second);
    QFETCH(QStringList, stored);
    const QByteArray first("red from the first folder");
    const QByteArray third("red from the third folder");
    // Writes red.jpg into the given folder and returns its path. The QFile closes on return, so
    // the bytes are on file before the path is used. The fourth call rewrites folder a with the
    // same bytes.
    const auto picture = [this](const QString &folder, const QByteArray &bytes) {
        QDir().mkpath(m_folder.path(folder));
        QFile file(m_folder.path(folder + QStringLiteral("/red.jpg")));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    };
    const QStringList sources{picture(QStringLiteral("a"), first),
                              picture(QStringLiteral("b"), second),
                              picture(QStringLiteral("c"), third),
                              picture(QStringLiteral("a"), first)};
    // Runs parallel to sources, cells and stored: index i is the same picture in all four.
    const QList<QByteArray> contents{first, second, third, first};

    auto writer = m_folder.newFixture(QStringLiteral("writer"));
    writer->make(EntityFixture::Kind::Simple, m_folder.path(QStringLiteral("pictures")));
    // The first row holds Speed's two states, the second Βάρος's three.
    const QList<QPair<int, int>> cells{{1, 1}, {2, 1}, {1, 2}, {2, 2}};
    for (int i = 0; i < cells.size(); ++i)
        writer->overview.AssignIconToCombination(cells[i].first, cells[i].second, sources[i]);
    QDir().mkpath(m_folder.path(QStringLiteral("lib")));
    const QString file = m_folder.path(QStringLiteral("lib/") + fileName);
    // The extension picks the save function; loading goes through LoadEntityFile for both forms.
    QVERIFY(fileName.endsWith(QStringLiteral(".xml")) ? writer->files.SaveEntityXml(file)
                                                      : writer->files.SaveEntityMof(file));

    auto reader = m_folder.newFixture(QStringLiteral("reader"));
    QVERIFY2(reader->files.LoadEntityFile(file), qPrintable(reader->messages.texts.join(u'\n')));
    for (int i = 0; i < cells.size(); ++i) {
        // Rows and the columns in cells count from 1, but Combination() counts from 0. The cell
        // {2, 1} is therefore read as Group(1).Combination(1).
        const QString shown = reader->overview.Group(cells[i].second)
                                  .Combination(cells[i].first - 1)
                                  .IconFile();
        QCOMPARE(QFileInfo(shown).fileName(), stored[i]);
        QFile read(shown);
        QVERIFY(read.open(QIODevice::ReadOnly));
        // The name alone would not show whose red.jpg was stored, so the bytes are compared too.
        QCOMPARE(read.readAll(), contents[i]);
    }
}

// Provides a main() without a GUI application. The .moc include after it is needed because the
// Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestExchangedFiles)
#include "TestExchangedFiles.moc"
