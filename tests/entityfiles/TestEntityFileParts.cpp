/*
 * Exercises the small helpers behind entity loading and saving one at a time, mostly through
 * tables of input and expected output. Qt Test runs each function ending in _data before the test
 * of the same name, then runs that test once per row, and QFETCH picks the row's columns by name.
 * The tests share no state: each one builds the documents or objects it needs. The last test alone
 * sets up a manager and a real loader, to see how a failed load looks from outside.
 */
#include "entityfiles/BusyIndicator.h"
#include "entityfiles/EntityFileError.h"
#include "entityfiles/EntityFileForm.h"
#include "entityfiles/EntityFilePaths.h"
#include "entityfiles/NumberTexts.h"
#include "entityfiles/XmlBinding.h"
#include "tests/entityfiles/EntityFixture.h"

#include <QTemporaryDir>

#include <limits>
#include <QTest>

namespace {

// Begins and ends are counted apart, because a simple nesting level would read zero both after
// balanced calls and after no calls.
class CountingBusyIndicator : public BusyIndicator
{
public:
    void begin() override { ++begun; }
    void end() override { ++ended; }

    int begun = 0;
    int ended = 0;
};

} // namespace

// The small parts of the entity files: paths made from stored names, number texts,
// the XML binding and the busy indicator.
class TestEntityFileParts : public QObject
{
    Q_OBJECT

private slots:
    void plainFileName_data();
    void plainFileName();
    void imagesFolder_data();
    void imagesFolder();
    void formReadFrom_data();
    void formReadFrom();
    void splitFormExtension_data();
    void splitFormExtension();
    void firstCommaToPeriod();
    void storedIntegerRoundsOrRefuses_data();
    void storedIntegerRoundsOrRefuses();
    void bindingLooksUpPropertiesWithoutCaseLastWins();
    void bindingReadsEveryElementKind();
    void busyIndicatorEndsAfterFailureToo();
};

void TestEntityFileParts::plainFileName_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<bool>("component");
    QTest::newRow("plain") << "car.gif" << "car.gif" << true;
    // The two helpers answer different questions: PlainFileName still rescues car.gif from this
    // text, while IsPlainPathComponent refuses the text as a whole.
    QTest::newRow("parent") << "../car.gif" << "car.gif" << false;
    QTest::newRow("absolute") << "/etc/passwd" << "passwd" << false;
    // A backslash separates folders here too, although Linux would accept it as part of a file
    // name.
    QTest::newRow("windows folders") << "C:\\pics\\car.gif" << "car.gif" << false;
    QTest::newRow("trailing separator") << "pics/" << "" << false;
    // Neither "." nor ".." contains a separator, yet both name folders, so they need their own
    // case and give an empty name.
    QTest::newRow("dot") << "." << "" << false;
    QTest::newRow("dots") << ".." << "" << false;
    QTest::newRow("leading dot kept") << ".car" << ".car" << true;
    QTest::newRow("empty") << "" << "" << false;
}

void TestEntityFileParts::plainFileName()
{
    QFETCH(QString, stored);
    QFETCH(QString, plain);
    QFETCH(bool, component);
    QCOMPARE(PlainFileName(stored), plain);
    QCOMPARE(IsPlainPathComponent(stored), component);
}

void TestEntityFileParts::imagesFolder_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("folder");
    QTest::newRow("library") << "activelibraries/lib1/Car.xml" << "activelibraries/lib1/images_Car";
    // The match is case-sensitive, so .XML stays in the folder name; FormReadFrom, in contrast,
    // ignores case.
    QTest::newRow("upper case kept whole") << "lib/Car.XML" << "lib/images_Car.XML";
    QTest::newRow("cut at the first .xml") << "lib/a.xml.xml" << "lib/images_a";
    // The search for .xml must start after the last separator. Searching the whole path would cut
    // it inside old.xml.d.
    QTest::newRow("folder holding .xml") << "/x/old.xml.d/Car.xml" << "/x/old.xml.d/images_Car";
    QTest::newRow("no extension") << "lib/Car" << "lib/images_Car";
}

void TestEntityFileParts::imagesFolder()
{
    QFETCH(QString, file);
    QFETCH(QString, folder);
    QCOMPARE(ImagesFolderOf(file), folder);
}

void TestEntityFileParts::formReadFrom_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("xml");
    QTest::newRow("xml") << "lib/Car.xml" << true;
    QTest::newRow("upper case xml") << "lib/Car.XML" << true;
    // The text .xml counts wherever it stands in the file name, not just at its end.
    QTest::newRow("xml inside") << "lib/Car.xml.bak" << true;
    QTest::newRow("mof") << "lib/Car.mof" << false;
    // MOF is the fallback: a name without .xml in it is read as MOF, even with no extension at
    // all.
    QTest::newRow("no extension") << "lib/Car" << false;
    QTest::newRow("mof in a folder named xml") << "exports.xml.d/Car.mof" << false;
    QTest::newRow("xml in a folder named xml") << "exports.xml.d/Car.xml" << true;
}

void TestEntityFileParts::formReadFrom()
{
    QFETCH(QString, path);
    QFETCH(bool, xml);
    QCOMPARE(FormReadFrom(path), xml ? EntityFileForm::Xml : EntityFileForm::Mof);
    QCOMPARE(FormExtension(EntityFileForm::Xml), QStringLiteral(".xml"));
    QCOMPARE(FormExtension(EntityFileForm::Mof), QStringLiteral(".mof"));
}

void TestEntityFileParts::splitFormExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("form"); // "xml", "mof" or "" for none
    QTest::newRow("mof") << "ThermoMof.mof" << "ThermoMof" << "mof";
    QTest::newRow("xml") << "Car.xml" << "Car" << "xml";
    QTest::newRow("upper case") << "Car.MOF" << "Car" << "mof";
    QTest::newRow("plain") << "Car" << "Car" << "";
    // One extension is removed per call, from the end, so Car.mof.xml keeps .mof as part of its
    // name.
    QTest::newRow("only the last") << "Car.mof.xml" << "Car.mof" << "xml";
    QTest::newRow("inside") << "Car.mofs" << "Car.mofs" << "";
    // A form can come back with an empty name, so callers must check the name separately.
    QTest::newRow("extension alone") << ".mof" << "" << "mof";
}

void TestEntityFileParts::splitFormExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, form);
    const FormedName split = SplitFormExtension(typed);
    // QTEST fetches the expected value from the column "name" itself, which is why that column has
    // no QFETCH above.
    QTEST(split.name, "name");
    QCOMPARE(split.form.has_value(), !form.isEmpty());
    if (split.form)
        QCOMPARE(FormExtension(*split.form), u'.' + form);
}

void TestEntityFileParts::firstCommaToPeriod()
{
    QCOMPARE(FirstCommaToPeriod(QStringLiteral("12,5")), QStringLiteral("12.5"));
    // This is a plain text replacement, not number parsing: the second comma stays and the result
    // need not be a valid number.
    QCOMPARE(FirstCommaToPeriod(QStringLiteral("1,000,5")), QStringLiteral("1.000,5"));
    QCOMPARE(FirstCommaToPeriod(QStringLiteral("7")), QStringLiteral("7"));
    QCOMPARE(StateEndText(1e20, QStringLiteral(",")), QStringLiteral("1E20"));
    QCOMPARE(StateEndText(50.1, QStringLiteral(",")), QStringLiteral("50,1"));
}

void TestEntityFileParts::storedIntegerRoundsOrRefuses_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("stored");
    QTest::newRow("half to even down") << 2.5 << true << 2;
    // Ties go to the even neighbour: 2.5 gives 2 and 7.5 gives 8, where adding a half and
    // truncating would give 3 and 8.
    QTest::newRow("half to even up") << 7.5 << true << 8;
    QTest::newRow("negative") << -3.5 << true << -4;
    QTest::newRow("largest") << 2147483647.0 << true << 2147483647;
    // In the refused rows the last column is a filler that the test never reads, since
    // StoredInteger throws first.
    QTest::newRow("too large") << 1e20 << false << 0;
    QTest::newRow("too small") << -1e20 << false << 0;
    // NaN compares false with everything, so a check for "below the minimum or above the maximum"
    // would let it through.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false << 0;
}

void TestEntityFileParts::storedIntegerRoundsOrRefuses()
{
    QFETCH(double, value);
    QFETCH(bool, fits);
    // Both outcomes are checked against the row: a return needs fits to be true, an
    // EntityFileError needs it to be false.
    try {
        const qint32 stored = StoredInteger(value);
        QVERIFY(fits);
        QTEST(int(stored), "stored");
    } catch (const EntityFileError &) {
        QVERIFY(!fits);
    }
}

void TestEntityFileParts::bindingLooksUpPropertiesWithoutCaseLastWins()
{
    pugi::xml_document document;
    // By default pugixml drops text that is only white space; the extra flag keeps it when it is
    // its element's sole child. The spaces around "last" survive either way, because trimming is
    // not asked for.
    QVERIFY(document.load_string(
        "<java version='1.4.0' class='java.beans.XMLDecoder'><object class='Entity'>"
        "<void property='name'><string>first</string></void>"
        "<void property='NAME'><string> last </string></void>"
        "<void property='count'><int>7</int></void>"
        "</object></java>",
        pugi::parse_default | pugi::parse_ws_pcdata_single));
    const TXMLJavaType java = TXMLJavaType::Bind(document);
    QCOMPARE(java.Version(), QStringLiteral("1.4.0"));
    QCOMPARE(java.Class(), QStringLiteral("java.beans.XMLDecoder"));
    const TXMLObjectType object = java.Object();
    QCOMPARE(object.Class(), QStringLiteral("Entity"));
    QCOMPARE(object.Property("Name").String(), QStringLiteral(" last "));
    // The earlier duplicate is hidden from Property but not lost: Properties still returns both.
    QCOMPARE(object.Properties("name").size(), size_t(2));
    QCOMPARE(object.Property("Count").Int(), QStringLiteral("7"));
    // A missing property gives a null element whose String is empty, so lookups can be chained
    // without a check at each step.
    QVERIFY(object.Property("missing").IsNull());
    QCOMPARE(object.Property("missing").String(), QString());
}

void TestEntityFileParts::bindingReadsEveryElementKind()
{
    pugi::xml_document document;
    QVERIFY(document.load_string(
        "<java><object class='EntityState'>"
        "<void property='ids'><void method='add'><int>1</int></void>"
        "<void method='add'><int>2</int></void></void>"
        "<void property='values'><array class='float' length='2'/></void>"
        "<void property='level'><float>2.5</float></void>"
        "</object></java>"));
    const TXMLObjectType object = TXMLJavaType::Bind(document).Object();
    const std::vector<TXMLVoidType> ids = object.Property("ids").Elements();
    QCOMPARE(ids.size(), size_t(2));
    QCOMPARE(ids[1].Method(), QStringLiteral("add"));
    QCOMPARE(ids[1].Int(), QStringLiteral("2"));
    // The array element has no children, so the length of 2 can come from its attribute alone.
    const TXMLArrayType array = object.Property("values").Array();
    QCOMPARE(array.NodeName(), QStringLiteral("array"));
    QCOMPARE(array.Class(), QStringLiteral("float"));
    QCOMPARE(array.Length(), QStringLiteral("2"));
    QCOMPARE(object.Property("level").Float(), QStringLiteral("2.5"));
    QCOMPARE(object.Void().Property(), QStringLiteral("ids"));

    pugi::xml_document other;
    // A document with another root still parses; the mismatch shows up as a null binding.
    QVERIFY(other.load_string("<beans/>"));
    QVERIFY(TXMLJavaType::Bind(other).IsNull());
}

void TestEntityFileParts::busyIndicatorEndsAfterFailureToo()
{
    QTemporaryDir dir;
    LanguageTexts texts;
    RecordingUserMessages messages;
    TEntityManager manager(texts, messages);
    OverviewCombinations overview(manager, messages);
    // The loader gets this object by address and calls it during later loads, so it is declared
    // before files and destroyed after it.
    CountingBusyIndicator busy;
    EntityFiles files(manager, overview, dir.path() + u'/', &busy);
    // One missing file of each form: either load must return false, report one message and still
    // end the indicator.
    QVERIFY(!files.LoadEntityFile(dir.filePath(QStringLiteral("missing.mof"))));
    QVERIFY(!files.LoadEntityFile(dir.filePath(QStringLiteral("missing.xml"))));
    QCOMPARE(messages.texts.size(), 2);
    QCOMPARE(busy.begun, 2);
    QCOMPARE(busy.ended, 2);
}

QTEST_GUILESS_MAIN(TestEntityFileParts)
#include "TestEntityFileParts.moc"
