/*
 * Feeds damaged, hostile and unusual entity files to the readers, and failing targets to the
 * writers, and checks messages, outcome and the files left on disk. MOF input is built record by
 * record with the crafting helpers, while XML input is a properly saved file changed in one
 * respect. A "writer" fixture makes the good files and a separate "reader" fixture loads the
 * changed ones, both inside one folder that init renews. Loads that could write to a wrong place
 * go through loadConfined, which compares the list of files before and after.
 */
#include "entityfiles/EntityFilePaths.h"
#include "entityfiles/EntityOverview.h"
#include "tests/entityfiles/ConsumerExpectations.h"
#include "tests/entityfiles/EntityFixture.h"
#include "tests/entityfiles/MofCrafting.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <pugixml.hpp>

#include <functional>
#include <memory>

using MofRecords = std::function<void(MofRecordWriter &)>;
// Lets Qt Test keep such a function in a data column, so that each row can carry the code that
// writes its own file.
Q_DECLARE_METATYPE(MofRecords)

namespace {

// The first line of the readers' general message. The reason follows on further lines, which is
// why many tests compare only the beginning.
const QString Damaged = QStringLiteral("Υπήρξαν σφάλματα κατά την ανάγνωση του αρχείου.");
// Also the name of the picture cache folder, so tests can work out the cache path before anything
// is loaded.
const QString Guid = QStringLiteral("0A1B2C3D-4E5F-60718293A4B5C6D7E8F9");

// A whole simple entity of one property (stored under that number) and one
// combination with the picture, then the end marker.
void WriteOneStateEntity(MofRecordWriter &r, int propertyNumber, const QString &picture,
                         int endMarker)
{
    // The order here is the file format: header, property count, properties, combination count,
    // combinations, end marker. Records are read by position, so one integer left out would shift
    // the meaning of all that follow.
    WriteMofHeader(r, QStringLiteral("INTEGER"), Guid, QStringLiteral("car.gif"));
    r.writeInteger(1);
    WriteOneStateProperty(r, propertyNumber);
    r.writeInteger(1);
    WriteFirstCombination(r, picture);
    r.writeInteger(endMarker);
}

// A named function because two tests need the same file: one expects a plain load to fail, the
// other looks at the entity that is kept.
void WriteEntityWithEndMarker7(MofRecordWriter &r)
{
    WriteOneStateEntity(r, 1, QStringLiteral("car.gif"), 7);
}

} // namespace

// Damaged and hostile entity files, failed saves and the records that keep readers
// in step.
class TestEntityFileFaults : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void hostileXmlPictureNamesStayInImagesFolder_data();
    void hostileXmlPictureNamesStayInImagesFolder();
    void hostileMofPictureNamesStayInCache_data();
    void hostileMofPictureNamesStayInCache();
    void mofIdentifierMustNameOneFolder_data();
    void mofIdentifierMustNameOneFolder();
    void damagedMofEndsWithMessage_data();
    void damagedMofEndsWithMessage();
    void wrongEndMarkerKeepsTheEntity();
    void damagedXmlEndsWithMessage_data();
    void damagedXmlEndsWithMessage();
    void fixtureFilesEndWithMessage_data();
    void fixtureFilesEndWithMessage();
    void rootOtherThanJavaEndsSilently();
    void notWellFormedXmlIsRefused_data();
    void notWellFormedXmlIsRefused();
    void failedMofSaveKeepsPreviousFile();
    void xmlSaveWhereTheFolderCannotBeFails();
    void longTextsAreReadWhole();
    void wrongPropertyNumberIsReportedAndReadingGoesOn();
    void typeWordsOfTheOtherKindAreIgnored();

private:
    QStringList allFiles() const;
    // Loads the file into a fresh fixture "reader" and checks that every file it
    // wrote lies in its picture cache folder.
    std::unique_ptr<EntityFixture> loadConfined(const QString &file, bool &loaded);
    QString savedSimpleXml();

    FixtureFolder m_folder;
};

void TestEntityFileFaults::init()
{
    // The same file and fixture names return in many rows; a renewed folder keeps the results of
    // one row from passing for those of the next.
    QVERIFY(m_folder.renew());
}

QStringList TestEntityFileFaults::allFiles() const
{
    // Paths are relative to the test's root and sorted, so two listings can be compared directly.
    // Hidden files are included because a hostile name may begin with a dot. Folders are not
    // listed.
    QStringList files;
    QDirIterator it(m_folder.root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(m_folder.root()).relativeFilePath(it.next());
    files.sort();
    return files;
}

std::unique_ptr<EntityFixture> TestEntityFileFaults::loadConfined(const QString &file, bool &loaded)
{
    // The listing has to be taken before the load. Files that exist by then, such as the input
    // itself, are exempt from the check below.
    const QStringList before = allFiles();
    auto reader = m_folder.newFixture(QStringLiteral("reader"));
    loaded = reader->files.LoadEntityFile(file);
    // The closing slash matters: without it a file in a neighbouring folder whose name merely
    // begins with the identifier would count as cached.
    const QString cache = QStringLiteral("reader/temp/") + Guid + u'/';
    for (const QString &written : allFiles()) {
        if (!before.contains(written) && !written.startsWith(cache)) {
            qWarning("written outside the picture cache: %s", qPrintable(written));
            // A null result means a file in the wrong place, whatever the load returned, so
            // callers check the pointer before they use it. The outcome of the load itself has
            // been stored in the second parameter by then.
            return nullptr;
        }
    }
    return reader;
}

QString TestEntityFileFaults::savedSimpleXml()
{
    // This fixture ends with the function; only its files on disk remain for the reader.
    auto writer = m_folder.newFixture(QStringLiteral("writer"));
    writer->make(EntityFixture::Kind::Simple, m_folder.path(QStringLiteral("pictures")));
    writer->assignPictures(m_folder.path(QStringLiteral("pictures")));
    const QString file = m_folder.path(QStringLiteral("lib/Car.xml"));
    QDir().mkpath(m_folder.path(QStringLiteral("lib")));
    // Gives an empty string on failure, because QVERIFY returns without a value and cannot stand
    // in a function that returns one. Each caller checks for it.
    return writer->files.SaveEntityXml(file) ? file : QString();
}

void TestEntityFileFaults::hostileXmlPictureNamesStayInImagesFolder_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("plain");
    // Only the part after the last slash or backslash may be used: "../../escape.gif" becomes
    // "escape.gif".
    QTest::newRow("parent") << QStringLiteral("../../escape.gif") << QStringLiteral("escape.gif");
    QTest::newRow("subfolder") << QStringLiteral("a/b.gif") << QStringLiteral("b.gif");
    QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << QStringLiteral("passwd");
    QTest::newRow("windows") << QStringLiteral("..\\..\\win.gif") << QStringLiteral("win.gif");
    // Two dots name a folder, not a file, so no name is left and the expected path is the images
    // folder joined with an empty name.
    QTest::newRow("dots") << QStringLiteral("..") << QString();
}

void TestEntityFileFaults::hostileXmlPictureNamesStayInImagesFolder()
{
    QFETCH(QString, stored);
    QFETCH(QString, plain);
    const QString file = savedSimpleXml();
    QVERIFY(!file.isEmpty());
    pugi::xml_document document;
    QVERIFY(document.load_file(QFile::encodeName(file).constData()));
    // The expression finds the icon names of the entity and of its states alike, and all get the
    // same text.
    for (const pugi::xpath_node &name : document.select_nodes("//void[@property='IconName']/string"))
        name.node().text().set(stored.toUtf8().constData());
    QVERIFY(document.save_file(QFile::encodeName(file).constData()));

    auto reader = m_folder.newFixture(QStringLiteral("reader"));
    // A hostile name is cut down, not refused: the entity still has to load.
    QVERIFY(reader->files.LoadEntityFile(file));
    const QString images = ImagesFolderOf(file);
    QCOMPARE(reader->entity().IconFile, JoinPath(images, plain));
    // Every combination names the entity's own picture, so none is covered; a name
    // that led anywhere else would have been covered with its path.
    QVERIFY(withStates(&reader->entity())->EntityStates.empty());
    for (const TCombinedIdiotites &group : reader->overview.Groups()) {
        // Goes through every combination of every group, since the picture shown for an uncovered
        // one falls back to the entity's own.
        for (int j = 0; j < group.CombinationCount(); ++j)
            QCOMPARE(CombinationPicture(group.Combination(j), reader->entity()), JoinPath(images, plain));
    }
}

void TestEntityFileFaults::hostileMofPictureNamesStayInCache_data()
{
    // What remains after cutting must also be usable as a visible file name. ".hidden", ".." and
    // an empty name are not, and get the made-up name "_temp0" instead.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("target");
    QTest::newRow("parent") << QStringLiteral("../../escape.gif") << QStringLiteral("escape.gif");
    QTest::newRow("subfolder") << QStringLiteral("a/b.gif") << QStringLiteral("b.gif");
    QTest::newRow("windows") << QStringLiteral("..\\..\\win.gif") << QStringLiteral("win.gif");
    QTest::newRow("no extension") << QStringLiteral("../plain") << QStringLiteral("plain");
    QTest::newRow("dot first") << QStringLiteral(".hidden") << QStringLiteral("_temp0");
    QTest::newRow("dots") << QStringLiteral("..") << QStringLiteral("_temp0");
    QTest::newRow("empty") << QString() << QStringLiteral("_temp0");
}

void TestEntityFileFaults::hostileMofPictureNamesStayInCache()
{
    QFETCH(QString, stored);
    QFETCH(QString, target);
    // An absolute name, too, must land in the cache: one inside the test's folder
    // shows it without risking a write anywhere else.
    const QString absolute = m_folder.path(QStringLiteral("outside-") + target);
    const QString file = m_folder.path(QStringLiteral("hostile.mof"));
    // One property with one state and one combination is the smallest entity that carries both
    // names, the entity's in the header and the combination's in its block. The last 1 is the
    // valid end marker, so the load can succeed.
    QVERIFY(WriteCraftedMof(file, [&](MofRecordWriter &records) {
        WriteMofHeader(records, QStringLiteral("INTEGER"), Guid, stored);
        records.writeInteger(1);
        WriteOneStateProperty(records, 1);
        records.writeInteger(1);
        WriteFirstCombination(records, absolute);
        records.writeInteger(1);
    }));

    bool loaded = false;
    auto reader = loadConfined(file, loaded);
    QVERIFY(reader);
    QVERIFY2(loaded, qPrintable(reader->messages.texts.join(u'\n')));
    const QString cache = m_folder.path(QStringLiteral("reader/temp/")) + Guid;
    const QStringList cached = QDir(cache).entryList(QDir::Files);
    QVERIFY(cached.contains(target));
    QVERIFY(cached.contains(QStringLiteral("outside-") + target));
    QVERIFY(!QFile::exists(absolute));
    const auto &states = withStates(&reader->entity())->EntityStates;
    // The combination's picture differs from the entity's, so it must appear as one covered state,
    // with its path moved into the cache.
    QCOMPARE(states.size(), size_t(1));
    QCOMPARE(states.front()->IconFile, JoinPath(cache, QStringLiteral("outside-") + target));
    // Only the folder is compared here; that the expected file name is in it was checked from the
    // listing above.
    QCOMPARE(QFileInfo(reader->entity().IconFile).path(), cache);
}

void TestEntityFileFaults::mofIdentifierMustNameOneFolder_data()
{
    // The identifier becomes a folder name under temp. Unlike a picture name it is not repaired:
    // separators, dots alone or an empty text refuse the whole file.
    QTest::addColumn<QString>("guid");
    QTest::newRow("parent") << QStringLiteral("../evil");
    QTest::newRow("subfolder") << QStringLiteral("a/b");
    QTest::newRow("windows") << QStringLiteral("..\\evil");
    QTest::newRow("dots") << QStringLiteral("..");
    QTest::newRow("empty") << QString();
}

void TestEntityFileFaults::mofIdentifierMustNameOneFolder()
{
    QFETCH(QString, guid);
    const QString file = m_folder.path(QStringLiteral("guid.mof"));
    QVERIFY(WriteCraftedMof(file, [&](MofRecordWriter &records) {
        WriteMofHeader(records, QStringLiteral("OBJECT"), guid, QStringLiteral("car.gif"));
        records.writeInteger(1);
    }));
    // Taken after the input is written, so that any difference later comes from the load.
    const QStringList before = allFiles();
    auto reader = m_folder.newFixture(QStringLiteral("reader"));
    QVERIFY(!reader->files.LoadEntityFile(file));
    QCOMPARE(reader->messages.texts.size(), 1);
    QVERIFY(reader->messages.texts.front().startsWith(QStringLiteral("Μη αποδεκτό αρχείο.")));
    QCOMPARE(allFiles(), before);
    // The listing holds files only; an empty folder made before the refusal would be missed
    // without this line.
    QVERIFY(!QDir(m_folder.path(QStringLiteral("reader/temp"))).exists());
}

void TestEntityFileFaults::damagedMofEndsWithMessage_data()
{
    QTest::addColumn<MofRecords>("records");
    QTest::addColumn<QString>("message");
    // The rows below capture this by value. Their functions run after this one has returned, when
    // a reference to a local would be dead.
    const auto header = [](MofRecordWriter &r) {
        WriteMofHeader(r, QStringLiteral("INTEGER"), Guid, QStringLiteral("car.gif"));
    };
    // The stream ends where the identifier should begin, so the very next text cannot be read.
    QTest::newRow("truncated after the version") << MofRecords([](MofRecordWriter &r) {
        r.writeText(QStringLiteral("INTEGER"));
        r.writeText(QStringLiteral("1.0.1.17"));
    }) << Damaged;
    // 0x7fffffff is 2147483647, the largest 32-bit integer. The count must be measured against the
    // bytes left before space is reserved for it.
    QTest::newRow("huge property count") << MofRecords([=](MofRecordWriter &r) {
        header(r);
        r.writeInteger(0x7fffffff);
    }) << Damaged;
    // A check for too large a count alone would let a negative one through, so this has a row of
    // its own.
    QTest::newRow("negative property count") << MofRecords([=](MofRecordWriter &r) {
        header(r);
        r.writeInteger(-3);
    }) << Damaged;
    // A text begins with its length, so an integer written in its place is read as one. It claims
    // 2147483632, far more than the short text behind it supplies.
    QTest::newRow("huge text length") << MofRecords([](MofRecordWriter &r) {
        r.writeInteger(0x7ffffff0);
        r.writeText(QStringLiteral("INTEGER"));
    }) << Damaged;
    QTest::newRow("negative text length") << MofRecords([](MofRecordWriter &r) {
        r.writeInteger(-1);
    }) << Damaged;
    // The header is written by hand here because WriteMofHeader would add a proper picture. After
    // kind and version come four texts, the identifier first, and then the picture's size with no
    // picture behind it.
    QTest::newRow("huge picture size") << MofRecords([](MofRecordWriter &r) {
        r.writeText(QStringLiteral("OBJECT"));
        r.writeText(QStringLiteral("1.0.1.17"));
        for (int i = 0; i < 4; ++i)
            r.writeText(i == 0 ? Guid : QStringLiteral("x"));
        r.writeInteger(0x7fffffff);
    }) << Damaged;
    // The property is sound up to its item count; 100000000 states are then announced and the
    // stream ends.
    QTest::newRow("huge state count") << MofRecords([=](MofRecordWriter &r) {
        header(r);
        r.writeInteger(1);
        WritePropertyHead(r, QStringLiteral("INTEGER"), 1);
        WriteIntegerRange(r);
        r.writeInteger(100000000);
    }) << Damaged;
    // One state from each of eight properties with 30 states gives 30 to the power 8, or
    // 656100000000 combinations, which does not fit into 32 bits. The states are really present,
    // so the failure has to come after the properties, where the stream stops.
    QTest::newRow("combinations beyond the stream") << MofRecords([=](MofRecordWriter &r) {
        header(r);
        r.writeInteger(8);
        for (int n = 1; n <= 8; ++n) {
            WritePropertyHead(r, QStringLiteral("INTEGER"), n);
            WriteIntegerRange(r);
            r.writeInteger(30);
            for (int k = 1; k <= 30; ++k) {
                r.writeInteger(k);
                r.writeInteger(k);
                r.writeInteger(k);
            }
        }
        r.writeInteger(1);
    }) << Damaged;
    // In a logical entity the row count follows the property head directly, without the range that
    // an INTEGER property has.
    QTest::newRow("huge eventual row count") << MofRecords([](MofRecordWriter &r) {
        WriteMofHeader(r, QStringLiteral("LOGIC"), Guid, QStringLiteral("car.gif"));
        r.writeInteger(1);
        WritePropertyHead(r, QStringLiteral("EVENTUAL"), 1);
        r.writeInteger(50000000);
    }) << Damaged;
    // The colour is stored as text and turned into an integer, so this fails on its content and
    // not on a size. The message quotes the text and lacks the general first line.
    QTest::newRow("colour that is no number") << MofRecords([](MofRecordWriter &r) {
        WriteMofHeader(r, QStringLiteral("LOGIC"), Guid, QStringLiteral("car.gif"));
        r.writeInteger(1);
        WritePropertyHead(r, QStringLiteral("EVENTUAL"), 1);
        r.writeInteger(1);
        r.writeInteger(1);
        r.writeText(QStringLiteral("red"));
        for (int i = 0; i < 6; ++i)
            r.writeText(QString());
    }) << QStringLiteral("'red' is not a valid integer value");
    QTest::newRow("end marker other than 1") << MofRecords(WriteEntityWithEndMarker7) << Damaged;
    QTest::newRow("unknown kind") << MofRecords([](MofRecordWriter &r) {
        WriteMofHeader(r, QStringLiteral("THING"), Guid, QStringLiteral("car.gif"));
    }) << QStringLiteral("Μη αποδεκτό αρχείο.");
    // Nothing follows the version, so it has to be judged before any further record is read;
    // otherwise the message would be the one for a damaged file.
    QTest::newRow("older version") << MofRecords([](MofRecordWriter &r) {
        r.writeText(QStringLiteral("OBJECT"));
        r.writeText(QStringLiteral("1.0.1.16"));
    }) << QStringLiteral("Η οντότητα είναι από προηγούμενη έκδοση");
}

void TestEntityFileFaults::damagedMofEndsWithMessage()
{
    QFETCH(MofRecords, records);
    QFETCH(QString, message);
    const QString file = m_folder.path(QStringLiteral("damaged.mof"));
    QVERIFY(WriteCraftedMof(file, records));
    bool loaded = true;
    auto reader = loadConfined(file, loaded);
    // Checked before the outcome: a load that fails halfway may have unpacked pictures, and these
    // too must lie in the cache.
    QVERIFY(reader);
    QVERIFY(!loaded);
    QVERIFY(!reader->messages.texts.isEmpty());
    // The last message is the one that ended the load, as milder ones may come before it. Only its
    // beginning is compared, because details can follow.
    QVERIFY2(reader->messages.texts.last().startsWith(message),
             qPrintable(reader->messages.texts.join(u'\n')));
}

// The whole entity has been read when the end marker turns out wrong; the editor
// keeps it open, unlike a refused file.
void TestEntityFileFaults::wrongEndMarkerKeepsTheEntity()
{
    const QString file = m_folder.path(QStringLiteral("marker.mof"));
    QVERIFY(WriteCraftedMof(file, WriteEntityWithEndMarker7));
    auto reader = m_folder.newFixture(QStringLiteral("reader"));
    // ReadEntityFile tells the two kinds of failure apart, where LoadEntityFile gives false for
    // this same file.
    QCOMPARE(reader->files.ReadEntityFile(file), LoadOutcome::EndMarkerDamaged);
    QCOMPARE(reader->messages.texts, QStringList{Damaged});
    QVERIFY(reader->manager.Entity);
    QCOMPARE(reader->manager.Entity->Properties.size(), size_t(1));

    // The same reader now gets a file that stops after an old version number, to show the
    // contrasting outcome.
    QVERIFY(WriteCraftedMof(file, [](MofRecordWriter &r) {
        r.writeText(QStringLiteral("OBJECT"));
        r.writeText(QStringLiteral("1.0.1.16"));
    }));
    QCOMPARE(reader->files.ReadEntityFile(file), LoadOutcome::Refused);
}

void TestEntityFileFaults::damagedXmlEndsWithMessage_data()
{
    QTest::addColumn<QString>("xpath");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    // Each row picks nodes by XPath and gives the value to write there. The counts are then at
    // odds with the elements that follow, which are left as they were saved.
    QTest::newRow("too many properties")
        << "/java/object/void[@property='numOfAttributes']/int" << "5" << Damaged;
    QTest::newRow("negative properties")
        << "/java/object/void[@property='numOfAttributes']/int" << "-1" << Damaged;
    QTest::newRow("too many states")
        << "//void[@property='numOfStates']/int" << "100000" << Damaged;
    QTest::newRow("state count no number")
        << "//void[@property='numOfStates']/int" << "lots" << "'lots' is not a valid integer value";
    QTest::newRow("start no number")
        << "//void[@property='Start']/float" << "abc" << "'abc' is not a valid floating point value";
    // This path selects an attribute, not an element; the test below has to write the two in
    // different ways.
    QTest::newRow("unknown class") << "/java/object/@class" << "Robot" << "Interface not supported.";
    // The version differs in its last number only, 16 in place of 17, which is enough to refuse
    // the file.
    QTest::newRow("older version")
        << "/java/object/void[@property='Version']/string" << "1.0.1.16"
        << "Η οντότητα είναι από προηγούμενη έκδοση";
}

void TestEntityFileFaults::damagedXmlEndsWithMessage()
{
    QFETCH(QString, xpath);
    QFETCH(QString, value);
    QFETCH(QString, message);
    const QString file = savedSimpleXml();
    QVERIFY(!file.isEmpty());
    pugi::xml_document document;
    QVERIFY(document.load_file(QFile::encodeName(file).constData()));
    // All matching nodes are changed. If a path matched nothing, the file would stay good and the
    // test would fail on the load that succeeds.
    for (const pugi::xpath_node &node : document.select_nodes(xpath.toUtf8().constData())) {
        // An XPath result holds either an attribute or an element, and the attribute is null in
        // the second case.
        if (node.attribute())
            node.attribute().set_value(value.toUtf8().constData());
        else
            node.node().text().set(value.toUtf8().constData());
    }
    QVERIFY(document.save_file(QFile::encodeName(file).constData()));

    auto reader = m_folder.newFixture(QStringLiteral("reader"));
    QVERIFY(!reader->files.LoadEntityFile(file));
    // Exactly one message: the reader stops at the first fault and does not report what follows
    // from it.
    QCOMPARE(reader->messages.texts.size(), 1);
    QVERIFY2(reader->messages.texts.front().startsWith(message), qPrintable(reader->messages.texts.front()));
}

void TestEntityFileFaults::fixtureFilesEndWithMessage_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("message"); // %1 is the path of the file read
    const QString damaged = Damaged + u'\n';
    // Keyed by file name. Every file put directly into the data folder is tested, so a new one
    // needs an entry here; without it the row expects the placeholder text and fails.
    const QHash<QString, QString> messages{
        {"bad-names.mof", QStringLiteral("Μη αποδεκτό αρχείο.\nThe identifier "
                                         "\"../../0A1B2C3D-4E5F-60718293A4B5C6D7E8F9\" cannot "
                                         "name a folder.")},
        {"bad-names.xml", damaged + QStringLiteral("\"States\" holds 1 items where 2 are needed.")},
        {"not-compound.mof", QStringLiteral("Failed to OPEN the RootStorage!")},
        {"objects-storage.mof", QStringLiteral("Failed to OPEN the Stream FPXPropStrm!")},
        {"truncated.mof", damaged + QStringLiteral("2 properties do not fit in the 26 bytes left.")},
        {"truncated.xml", QStringLiteral("\"%1\": Error parsing start element tag at byte 699.")},
        {"wrong-count.mof", damaged + QStringLiteral("1000000 states do not fit in the 16 bytes left.")},
        {"wrong-count.xml",
         damaged + QStringLiteral("\"AttributeList\" holds 1 items where 3 are needed.")}};
    const QDir data(QStringLiteral(ENTITYFILES_DATA_DIR));
    // Only files of the folder itself are listed, so the good ones in its saved subfolder stay
    // out.
    for (const QString &name : data.entryList(QDir::Files))
        QTest::newRow(qPrintable(name)) << data.filePath(name)
                                        << messages.value(name, QStringLiteral("(no message given)"));
}

void TestEntityFileFaults::fixtureFilesEndWithMessage()
{
    QFETCH(QString, fixture);
    QFETCH(QString, message);
    // The load works on a copy, so anything written beside the file lands in the test's folder and
    // is seen by the confinement check.
    const QString file = m_folder.path(QFileInfo(fixture).fileName());
    QVERIFY(QFile::copy(fixture, file));
    bool loaded = true;
    auto reader = loadConfined(file, loaded);
    QVERIFY(reader);
    QVERIFY(!loaded);
    // The path is known only now. replace leaves a text without %1 as it is, where arg would print
    // a warning.
    QCOMPARE(reader->messages.texts, QStringList{QString(message).replace(QStringLiteral("%1"), file)});
}

// Files that pugixml alone would read, made from a file that loads by one change
// each; the modeller's decoder refuses them all.
void TestEntityFileFaults::notWellFormedXmlIsRefused_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<QString>("message"); // after the file's path
    const QByteArray name = "<string>Αυτοκίνητο</string>";
    const QByteArray root = "<java version";
    const QByteArray end = "</java>\n";
    // Each entity holds ten references to the one before, so the ninth stands for 10 to the power
    // 9 copies of "lol", about 3 GB from less than a kilobyte. The parser must refuse the
    // declarations instead of expanding them.
    QByteArray laughs = "<!DOCTYPE java [<!ENTITY lol0 \"lol\">";
    for (int i = 1; i <= 9; ++i) {
        laughs += "<!ENTITY lol" + QByteArray::number(i) + " \"";
        for (int k = 0; k < 10; ++k)
            laughs += "&lol" + QByteArray::number(i - 1) + ';';
        laughs += "\">";
    }
    // The replaced text is the start of the root tag, so the declaration ends up before the root,
    // and the tag goes on with its old version attribute.
    laughs += "]>\n<java name=\"&lol9;\" version";
    // No nesting here: 50000 references to a text of 50000 characters make 2500000000 characters
    // from a file of about 200 KB. A limit on depth alone would not stop it.
    QByteArray blowUp = "<!DOCTYPE java [<!ENTITY a \"" + QByteArray(50000, 'a') + "\">]>\n<java name=\"";
    for (int k = 0; k < 50000; ++k)
        blowUp += "&a;";
    blowUp += "\" version";
    QTest::newRow("bare ampersand") << name << QByteArray("<string>A & B</string>")
                                    << QStringLiteral("Expected '#' or '[a-zA-Z]', but got ' ' at line 14, column 15.");
    // The byte C3 opens a two-byte character, but 28 is an ordinary bracket and cannot continue
    // it.
    QTest::newRow("invalid UTF-8") << name << QByteArray("<string>A\xC3\x28</string>")
                                   << QStringLiteral("Encountered incorrectly encoded content at line 1, column 38.");
    // XML allows no character 0, not even written as a reference.
    QTest::newRow("character 0") << name << QByteArray("<string>A&#0;</string>")
                                 << QStringLiteral("Invalid character reference at line 14, column 16.");
    QTest::newRow("two roots") << end << QByteArray("</java>\n<java/>\n")
                               << QStringLiteral("Extra content at end of document at line 454, column 7.");
    QTest::newRow("text after the root") << end << QByteArray("</java>\ntrailing\n")
                                         << QStringLiteral("Extra content at end of document at line 454, column 1.");
    // nbsp belongs to HTML; XML itself knows only amp, lt, gt, apos and quot without a
    // declaration.
    QTest::newRow("undefined entity") << name << QByteArray("<string>&nbsp;</string>")
                                      << QStringLiteral("Entity 'nbsp' not declared at line 14, column 17.");
    // The column is the end of the declaration: 16 characters of opening, 20 for lol0, 9 times 77
    // for the others and 2 to close make 731. A change to the entities changes it.
    QTest::newRow("billion laughs") << root << laughs
                                    << QStringLiteral("Entity declarations are not accepted at line 2, column 731.");
    // Counted in the same way: 16 + 12 + 50000 + 2 + 2 = 50032.
    QTest::newRow("quadratic blow-up") << root << blowUp
                                       << QStringLiteral("Entity declarations are not accepted at line 2, column 50032.");
}

void TestEntityFileFaults::notWellFormedXmlIsRefused()
{
    QFETCH(QByteArray, original);
    QFETCH(QByteArray, replacement);
    QFETCH(QString, message);
    QFile source(QStringLiteral(ENTITYFILES_DATA_DIR "/saved/simple.xml"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QByteArray content = source.readAll();
    // If the saved file no longer held the text, indexOf would give -1 and nothing sensible would
    // be replaced.
    QVERIFY(content.contains(original));
    // Only the first place is changed, even if the text occurs again, so that each file has a
    // single fault.
    content.replace(content.indexOf(original), original.size(), replacement);
    const QString file = m_folder.path(QStringLiteral("Car.xml"));
    QFile damaged(file);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(content);
    damaged.close();

    bool loaded = true;
    auto reader = loadConfined(file, loaded);
    QVERIFY(reader);
    QVERIFY(!loaded);
    QCOMPARE(reader->messages.texts, QStringList{u'"' + file + QStringLiteral("\": ") + message});
    // The whole text is judged before any entity is made, so a refusal leaves the manager without
    // one.
    QVERIFY(!reader->manager.Entity);
}

void TestEntityFileFaults::rootOtherThanJavaEndsSilently()
{
    const QString file = m_folder.path(QStringLiteral("Other.xml"));
    QFile other(file);
    QVERIFY(other.open(QIODevice::WriteOnly));
    // This is well-formed XML, so the parser has no complaint; only the root's name differs from
    // what the reader looks for.
    other.write("<?xml version=\"1.0\"?><beans><object class=\"Entity\"/></beans>");
    other.close();
    auto reader = m_folder.newFixture(QStringLiteral("reader"));
    QVERIFY(!reader->files.LoadEntityFile(file));
    // The load fails without telling the user anything, unlike every other refusal tested here.
    QCOMPARE(reader->messages.texts, QStringList());
    QVERIFY(!reader->manager.Entity);
}

void TestEntityFileFaults::failedMofSaveKeepsPreviousFile()
{
    auto writer = m_folder.newFixture(QStringLiteral("writer"));
    writer->make(EntityFixture::Kind::Simple, m_folder.path(QStringLiteral("pictures")));
    const QString file = m_folder.path(QStringLiteral("lib/Car.mof"));
    QDir().mkpath(m_folder.path(QStringLiteral("lib")));
    // The first save comes before pictures are assigned to the states, so it succeeds and gives
    // the file that must survive.
    QVERIFY(writer->files.SaveEntityMof(file));
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray previous = saved.readAll();
    saved.close();

    writer->assignPictures(m_folder.path(QStringLiteral("pictures")));
    // The entity now refers to a picture that is gone. The second save therefore fails while it
    // gathers its contents, not when it opens the target.
    QVERIFY(QFile::remove(m_folder.path(QStringLiteral("pictures/blue.bmp"))));
    QVERIFY(!writer->files.SaveEntityMof(file));
    QCOMPARE(writer->messages.texts.size(), 1);
    QVERIFY(writer->messages.texts.front().startsWith(QStringLiteral("Cannot open file")));
    // The file was closed in between and is opened again by name, so this reads whatever now
    // stands at the path and would notice a replaced file.
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), previous);
    QCOMPARE(QDir(m_folder.path(QStringLiteral("lib"))).entryList(QDir::Files), QStringList{"Car.mof"});
}

void TestEntityFileFaults::xmlSaveWhereTheFolderCannotBeFails()
{
    auto writer = m_folder.newFixture(QStringLiteral("writer"));
    writer->make(EntityFixture::Kind::Plain, m_folder.path(QStringLiteral("pictures")));
    // An ordinary file takes the name of the folder, so the folder cannot be created, whatever
    // rights the user has.
    QFile blocker(m_folder.path(QStringLiteral("lib")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(!writer->files.SaveEntityXml(m_folder.path(QStringLiteral("lib/Car.xml"))));
    // The user is told once, though both making the folder and writing the file are impossible.
    QCOMPARE(writer->messages.texts.size(), 1);
}

void TestEntityFileFaults::longTextsAreReadWhole()
{
    auto writer = m_folder.newFixture(QStringLiteral("writer"));
    writer->make(EntityFixture::Kind::Simple, m_folder.path(QStringLiteral("pictures")));
    // 300 Greek letters and 700 Latin ones give 1000 characters. Mixing them shows up a length
    // counted in bytes where characters are meant, or the reverse.
    writer->entity().Description = QString(300, u'δ') + QString(700, u'x');
    // 256 is one more than a single byte can count, so a length cut to a byte would read back as
    // 0.
    writer->property(0).Name = QString(256, u'n');
    // The name was set directly on the property, so the overview is brought into line with it
    // before saving; the coverage of both fixtures is compared at the end.
    RefreshOverview(writer->entity(), writer->overview);
    const QString file = m_folder.path(QStringLiteral("Long.mof"));
    QVERIFY(writer->files.SaveEntityMof(file));
    auto reader = m_folder.newFixture(QStringLiteral("reader"));
    QVERIFY(reader->files.LoadEntityFile(file));
    QCOMPARE(reader->entity().Description, writer->entity().Description);
    QCOMPARE(reader->property(0).Name, writer->property(0).Name);
    QCOMPARE(reader->describeCoverage(), writer->describeCoverage());
}

void TestEntityFileFaults::wrongPropertyNumberIsReportedAndReadingGoesOn()
{
    const QString file = m_folder.path(QStringLiteral("numbers.mof"));
    QVERIFY(WriteCraftedMof(file, [](MofRecordWriter &records) {
        // The first property is stored under number 4 where 1 is expected, while the combination
        // still speaks of property 1. Its picture differs from the entity's car.gif, so it counts
        // as covered.
        WriteOneStateEntity(records, 4, QStringLiteral("red.jpg"), 1);
    }));
    auto reader = m_folder.newFixture(QStringLiteral("reader"));
    QVERIFY(reader->files.LoadEntityFile(file));
    // The wrong number is reported once, but the load has returned true: this is a warning and
    // does not end the reading.
    QCOMPARE(reader->messages.texts, QStringList{"Error read file..."});
    QCOMPARE(reader->property(0).Name, QStringLiteral("p4"));
    QCOMPARE(withStates(&reader->entity())->EntityStates.size(), size_t(1));
}

// An EVENTUAL property in a simple entity would lack its eventual rows.
void TestEntityFileFaults::typeWordsOfTheOtherKindAreIgnored()
{
    const QString xml = savedSimpleXml();
    QVERIFY(!xml.isEmpty());
    pugi::xml_document document;
    QVERIFY(document.load_file(QFile::encodeName(xml).constData()));
    // Changes the type of every property in the saved file, to a word that belongs to logical
    // entities.
    for (const pugi::xpath_node &type :
         document.select_nodes("//object[@class='Attribute']/void[@property='Type']/string"))
        type.node().text().set("EVENTUAL");
    QVERIFY(document.save_file(QFile::encodeName(xml).constData()));
    auto simple = m_folder.newFixture(QStringLiteral("simple"));
    QVERIFY(simple->files.LoadEntityFile(xml));
    // The entity's kind decides: in a simple entity both properties stay integers, whatever the
    // stored word says.
    QCOMPARE(simple->property(0).DataType, simple->manager.DataTypes().integer());
    QCOMPARE(simple->property(1).DataType, simple->manager.DataTypes().integer());

    const QString mof = m_folder.path(QStringLiteral("logical.mof"));
    QVERIFY(WriteCraftedMof(mof, [](MofRecordWriter &records) {
        WriteMofHeader(records, QStringLiteral("LOGIC"), Guid, QStringLiteral("car.gif"));
        records.writeInteger(1);
        // The reverse case: a logical entity whose property claims to be INTEGER. What follows is
        // a logical item, not a range, so a reader that believed the word would lose its step.
        WritePropertyHead(records, QStringLiteral("INTEGER"), 1);
        records.writeInteger(1);
        WriteLogicalItem(records, 1, QStringLiteral("NONE"), QStringLiteral("calm"),
                         QStringLiteral("0.0"));
        records.writeInteger(1);
        WriteFirstCombination(records, QStringLiteral("car.gif"));
        records.writeInteger(1);
    }));
    auto logical = m_folder.newFixture(QStringLiteral("logical"));
    QVERIFY(logical->files.LoadEntityFile(mof));
    QCOMPARE(logical->property(0).DataType, logical->manager.DataTypes().discrete());
    // The state's name is in the middle of its item, so finding "calm" shows that the item was
    // read in the logical layout.
    QCOMPARE(logical->property(0).States.front()->Name, QStringLiteral("calm"));
}

QTEST_GUILESS_MAIN(TestEntityFileFaults)
#include "TestEntityFileFaults.moc"
