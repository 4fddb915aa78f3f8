/*
 * Saves entities into a temporary folder, has an independent program read the file, and loads it
 * again into a second fixture. In the usual path newWriter builds the entity, save picks the
 * format from the name, and the consumer's output is compared line by line with lines computed
 * from the writer. The reader is a separate fixture with its own folder, so what it reports must
 * come from the file and not from the writer's memory. The Java decoder is compiled once for the
 * whole run, while the temporary folder is replaced before each test and each data row.
 */
#include "entityfiles/EntityFilePaths.h"
#include "entityfiles/EntityOverview.h"
#include "model/GeneralProcedures.h"
#include "tests/entityfiles/ConsumerExpectations.h"
#include "tests/entityfiles/ConsumerRuns.h"
#include "tests/entityfiles/EntityFixture.h"
#include "tests/support/FileContent.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <pugixml.hpp>

#include <memory>

// Round trips of the three kinds of entity through both files, each file checked by
// its real consumer: the JDK's XMLDecoder for XML, python3-olefile for MOF. The
// whole test also runs under a locale whose decimal separator is a comma.
class TestEntityFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void roundTripGivesEqualEntity_data();
    void roundTripGivesEqualEntity();
    void savedFilesKeepTheirBytes_data();
    void savedFilesKeepTheirBytes();
    void missingPropertyKeepsConsumersInStep_data();
    void missingPropertyKeepsConsumersInStep();
    void commaLocaleNumbersUsePeriodInXml();
    void plainXmlHasSixHeaderElements();
    void placeholderDescriptionIsEmptied_data();
    void placeholderDescriptionIsEmptied();
    void upperCaseXmlPathIsReadAsXml();
    void integerStateEndsRoundHalfToEven();
    void realStateEndsInGeneralFormat_data();
    void realStateEndsInGeneralFormat();
    void secondLoadRewritesCache();
    void imagesFolderKeepsOtherFiles();
    void resavingLoadedXmlKeepsItsPictures();

private:
    // The name becomes a subfolder of the current temporary folder, so "writer" and "reader" stay
    // apart; the reader's picture cache, for example, lies in reader/temp.
    std::unique_ptr<EntityFixture> newFixture(const QString &name) const
    {
        return EntityFixture::inFolder(*m_dir, name);
    }
    // The fixture "writer" with a new entity of that kind, and with pictures on
    // every other combination when asked.
    std::unique_ptr<EntityFixture> newWriter(EntityFixture::Kind kind, bool withPictures = false);
    // Saves as XML or MOF by the file's name.
    static bool save(EntityFixture &fixture, const QString &file);
    // Usable only after init has run, since m_dir is null until then.
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    QStringList decodeWithJava(const QString &xmlPath) const { return m_java.decode(xmlPath); }
    QStringList walkWithOlefile(const QString &mofPath);

    JavaEntityDecoder m_java;
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test runs this once before the other tests and skips them all if it fails, so a missing or
// broken JDK shows up here with the compiler's message.
void TestEntityFiles::initTestCase()
{
    QString error;
    QVERIFY2(m_java.compile(QStringLiteral(ENTITYFILES_JAVA_DIR), &error), qPrintable(error));
}

void TestEntityFiles::init()
{
    // Assigning the new folder destroys the previous QTemporaryDir, which deletes its files, so no
    // row can find what an earlier one saved.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

std::unique_ptr<EntityFixture> TestEntityFiles::newWriter(EntityFixture::Kind kind,
                                                          bool withPictures)
{
    // The entity must exist before assignPictures can put pictures on its combinations, so make
    // comes first. Both use the same pictures folder, which later tests read as the source to
    // compare copies with.
    auto writer = newFixture(QStringLiteral("writer"));
    writer->make(kind, path(QStringLiteral("pictures")));
    if (withPictures)
        writer->assignPictures(path(QStringLiteral("pictures")));
    return writer;
}

bool TestEntityFiles::save(EntityFixture &fixture, const QString &file)
{
    // The match is case-sensitive and MOF is the fallback, so a name such as CAR.XML would be
    // written as MOF here.
    return file.endsWith(QStringLiteral(".xml")) ? fixture.files.SaveEntityXml(file)
                                                 : fixture.files.SaveEntityMof(file);
}

QStringList TestEntityFiles::walkWithOlefile(const QString &mofPath)
{
    return RunConsumer(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral(ENTITYFILES_MOFWALK), mofPath});
}

void TestEntityFiles::roundTripGivesEqualEntity_data()
{
    QTest::addColumn<EntityFixture::Kind>("kind");
    QTest::addColumn<QString>("fileName");
    const QList<QPair<const char *, EntityFixture::Kind>> kinds{
        {"plain", EntityFixture::Kind::Plain},
        {"simple", EntityFixture::Kind::Simple},
        {"logical", EntityFixture::Kind::Logical}};
    // Three kinds times two formats give six rows, with names such as "simple mof".
    for (const auto &[name, kind] : kinds) {
        QTest::addRow("%s xml", name) << kind << QStringLiteral("Car.xml");
        QTest::addRow("%s mof", name) << kind << QStringLiteral("Car.mof");
    }
}

void TestEntityFiles::roundTripGivesEqualEntity()
{
    QFETCH(EntityFixture::Kind, kind);
    QFETCH(QString, fileName);
    auto writer = newWriter(kind, true);
    const QString file = path(QStringLiteral("lib/") + fileName);
    QDir().mkpath(path(QStringLiteral("lib")));
    const bool xml = fileName.endsWith(QStringLiteral(".xml"));
    QVERIFY(save(*writer, file));
    // A save can return true and still report problems, as missingPropertyKeepsConsumersInStep
    // shows, so the messages are checked as well.
    QCOMPARE(writer->messages.texts, QStringList());

    const QStringList consumed = xml ? decodeWithJava(file) : walkWithOlefile(file);
    const QStringList expected = xml ? ExpectedJavaLines(*writer) : ExpectedMofWalk(*writer);
    // An empty text means the lines agree; otherwise it describes the difference and becomes the
    // failure message.
    const QString difference = CompareConsumerLines(consumed, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    auto reader = newFixture(QStringLiteral("reader"));
    QVERIFY(reader->files.LoadEntityFile(file));
    QCOMPARE(reader->messages.texts, QStringList());
    QCOMPARE(reader->describeEntity(), writer->describeEntity());
    QCOMPARE(reader->describeCoverage(), writer->describeCoverage());
    // The formats keep pictures in different places after a load: XML refers to the images folder
    // beside the file, while MOF pictures are unpacked into the reader's temp folder under the
    // entity's Guid.
    const QString pictureFolder = xml ? ImagesFolderOf(file)
                                      : path(QStringLiteral("reader/temp/")) + writer->entity().Guid;
    QCOMPARE(QFileInfo(reader->entity().IconFile).path(), pictureFolder);
    // The comparison above looks at the path text only, so the file's existence needs its own
    // check.
    QVERIFY(QFile::exists(reader->entity().IconFile));
}

void TestEntityFiles::savedFilesKeepTheirBytes_data()
{
    QTest::addColumn<EntityFixture::Kind>("kind");
    QTest::addColumn<QString>("renamedProperty");
    QTest::addColumn<QString>("name");
    QTest::newRow("simple") << EntityFixture::Kind::Simple << QString() << "simple";
    QTest::newRow("logical") << EntityFixture::Kind::Logical << QString() << "logical";
    QTest::newRow("missing property")
        << EntityFixture::Kind::Simple << QStringLiteral("Renamed") << "renamed";
}

// Both files of the fixtures exactly as the modeller's readers have always been given
// them; the writers' speed-ups must not move a byte.
void TestEntityFiles::savedFilesKeepTheirBytes()
{
    QFETCH(EntityFixture::Kind, kind);
    QFETCH(QString, renamedProperty);
    QFETCH(QString, name);
    auto writer = newWriter(kind, true);
    // The Guid is written into the file, so it has to be a fixed value for a byte comparison with
    // stored files.
    writer->entity().Guid = QStringLiteral("0A1B2C3D-4E5F-6A7B-8C9D0E1F2A3B4C5D");
    // The rename comes after newWriter has filled the overview, which therefore still refers to
    // the old name.
    if (!renamedProperty.isEmpty())
        writer->property(0).Name = renamedProperty;
    const QDir saved(QStringLiteral(ENTITYFILES_SAVED_DIR));
    for (const QString &extension : {QStringLiteral(".xml"), QStringLiteral(".mof")}) {
        const QString file = path(name + extension);
        QVERIFY(save(*writer, file));
        // A MOF file keeps REAL numbers as texts in the user's locale.
        const QString comma = saved.filePath(name + QStringLiteral("-comma") + extension);
        const bool commaLocale = LocaleDecimalSeparator() == QStringLiteral(",");
        // The -comma file is used only where one exists; without it, the output is expected to be
        // the same under both locales.
        const QString expected =
            commaLocale && QFile::exists(comma) ? comma : saved.filePath(name + extension);
        QCOMPARE(contentOf(file), contentOf(expected));
    }
}

void TestEntityFiles::missingPropertyKeepsConsumersInStep_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("xml") << QStringLiteral("Car.xml");
    QTest::newRow("mof") << QStringLiteral("Car.mof");
}

// An overview that still names a property the entity no longer has: the MOF file
// gets 0 for its number, the XML file leaves the number out, and both consumers
// still read every record.
void TestEntityFiles::missingPropertyKeepsConsumersInStep()
{
    QFETCH(QString, fileName);
    auto writer = newWriter(EntityFixture::Kind::Simple, true);
    writer->property(0).Name = QStringLiteral("Renamed");
    const QString file = path(fileName);
    QVERIFY(save(*writer, file));
    // The save succeeds but must not be silent. Checking that the list is not empty matters,
    // because the loop below would pass on an empty one.
    QVERIFY(!writer->messages.texts.isEmpty());
    for (const QString &text : writer->messages.texts)
        QCOMPARE(text, QStringLiteral("Error 201. Here is a bug. Contact Tech Sup."));
    const bool xml = fileName.endsWith(QStringLiteral(".xml"));
    const QStringList consumed = xml ? decodeWithJava(file) : walkWithOlefile(file);
    const QStringList expected = xml ? ExpectedJavaLines(*writer) : ExpectedMofWalk(*writer);
    // Makes sure the expectation really contains the gap. Without this, file and expectation could
    // agree on a case that was never exercised.
    QVERIFY(expected.contains(xml ? QStringLiteral(" attributeIds=[]")
                                  : QStringLiteral("combination=0,1")));
    const QString difference = CompareConsumerLines(consumed, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestEntityFiles::commaLocaleNumbersUsePeriodInXml()
{
    // With a period as separator the texts would already read 12.5, and the test could not tell a
    // conversion from none.
    if (LocaleDecimalSeparator() != QStringLiteral(","))
        QSKIP("runs under a locale whose decimal separator is a comma");
    auto writer = newWriter(EntityFixture::Kind::Simple);
    TModProperty &weight = writer->property(1);
    // The maximum is held as text in the user's format and the state end as a double, so they
    // reach the XML by different routes and both are checked.
    QCOMPARE(weight.MaxValue, QStringLiteral("12,5"));
    QCOMPARE(weight.States.back()->EndValue, 12.5);
    const QString file = path(QStringLiteral("Car.xml"));
    QVERIFY(writer->files.SaveEntityXml(file));

    pugi::xml_document document;
    QVERIFY(document.load_file(QFile::encodeName(file).constData()));
    // Index 1 is the Max of the second property, the one held in weight. The last End in the
    // document is likewise its last state, so both lookups depend on the fixture's order of
    // properties.
    const pugi::xpath_node_set maxima = document.select_nodes("//void[@property='Max']/float");
    QCOMPARE(QString::fromUtf8(maxima[1].node().text().get()), QStringLiteral("12.5"));
    const pugi::xpath_node_set ends = document.select_nodes("//void[@property='End']/float");
    QCOMPARE(QString::fromUtf8(ends[ends.size() - 1].node().text().get()), QStringLiteral("12.5"));

    auto reader = newFixture(QStringLiteral("reader"));
    QVERIFY(reader->files.LoadEntityFile(file));
    // Loading turns the period back into the user's comma for the text, while the number is the
    // same in either notation.
    QCOMPARE(reader->property(1).MaxValue, QStringLiteral("12,5"));
    QCOMPARE(reader->property(1).States.back()->EndValue, 12.5);
}

void TestEntityFiles::plainXmlHasSixHeaderElements()
{
    auto writer = newWriter(EntityFixture::Kind::Plain);
    const QString file = path(QStringLiteral("Car.xml"));
    QVERIFY(writer->files.SaveEntityXml(file));
    pugi::xml_document document;
    QVERIFY(document.load_file(QFile::encodeName(file).constData()));
    QStringList properties;
    // Only direct children of the object are listed, and the comparison covers their order too, so
    // an extra, missing or moved element fails.
    for (const pugi::xml_node child : document.child("java").child("object").children())
        properties << QString::fromUtf8(child.attribute("property").value());
    QCOMPARE(properties, (QStringList{"Type", "Version", "Guid", "Name", "Desc", "IconName"}));
}

void TestEntityFiles::placeholderDescriptionIsEmptied_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("stored");
    // Two rows per format mark the boundary: a description bracketed at both ends is emptied,
    // while one with just the opening bracket is kept as typed.
    for (const QString &name : {QStringLiteral("Car.xml"), QStringLiteral("Car.mof")}) {
        QTest::addRow("%s both brackets", qPrintable(name))
            << name << QStringLiteral("[Περιγραφή]") << QString();
        QTest::addRow("%s opening bracket only", qPrintable(name))
            << name << QStringLiteral("[half") << QStringLiteral("[half");
    }
}

void TestEntityFiles::placeholderDescriptionIsEmptied()
{
    QFETCH(QString, fileName);
    QFETCH(QString, description);
    QFETCH(QString, stored);
    auto writer = newWriter(EntityFixture::Kind::Simple);
    writer->entity().Description = description;
    const QString file = path(fileName);
    QVERIFY(save(*writer, file));
    // Saving changes the entity in memory, not just the file, so the writer is checked before
    // anything is loaded.
    QCOMPARE(writer->entity().Description, stored);
    auto reader = newFixture(QStringLiteral("reader"));
    QVERIFY(reader->files.LoadEntityFile(file));
    QCOMPARE(reader->entity().Description, stored);
}

void TestEntityFiles::upperCaseXmlPathIsReadAsXml()
{
    auto writer = newWriter(EntityFixture::Kind::Logical);
    QVERIFY(writer->files.SaveEntityXml(path(QStringLiteral("Car.xml"))));
    // The file is saved under the lower-case name and renamed afterwards, so that the upper-case
    // extension is a matter for the reader alone.
    QVERIFY(QFile::rename(path(QStringLiteral("Car.xml")), path(QStringLiteral("CAR.XML"))));
    auto reader = newFixture(QStringLiteral("reader"));
    QVERIFY(reader->files.LoadEntityFile(path(QStringLiteral("CAR.XML"))));
    QCOMPARE(reader->messages.texts, QStringList());
    QCOMPARE(reader->describeEntity(), writer->describeEntity());
}

void TestEntityFiles::integerStateEndsRoundHalfToEven()
{
    auto writer = newWriter(EntityFixture::Kind::Simple);
    // Both values are ties, which tell the rounding rules apart: 2.5 goes down to 2 and 7.5 goes
    // up to 8, so the walk shows "2 8". The fractions are gone for good, and the reader gets 2.0
    // and 8.0.
    writer->property(0).States[0]->StartValue = 2.5;
    writer->property(0).States[0]->EndValue = 7.5;
    const QString file = path(QStringLiteral("Car.mof"));
    QVERIFY(writer->files.SaveEntityMof(file));
    QVERIFY(walkWithOlefile(file).contains(QStringLiteral(" item=1 2 8")));
    auto reader = newFixture(QStringLiteral("reader"));
    QVERIFY(reader->files.LoadEntityFile(file));
    QCOMPARE(reader->property(0).States[0]->StartValue, 2.0);
    QCOMPARE(reader->property(0).States[0]->EndValue, 8.0);
}

void TestEntityFiles::realStateEndsInGeneralFormat_data()
{
    QTest::addColumn<double>("end");
    QTest::addColumn<QString>("text"); // with a period; the MOF file has the user's separator
    // Fifteen significant digits are kept, so the stray 4 in the seventeenth place disappears.
    QTest::newRow("binary fraction noise") << 0.30000000000000004 << "0.3";
    QTest::newRow("15-digit integer part") << 123456789012345.0 << "123456789012345";
    // Sixteen digits before the point are one too many for fixed notation. The value is rounded to
    // 15 digits, ending in 346 instead of 3456, and the exponent carries no plus sign.
    QTest::newRow("16-digit integer part") << 1234567890123456.0 << "1.23456789012346E15";
    // This row and the next mark the lower limit of fixed notation: 0.00001 is still written out,
    // 0.0000099 becomes 9.9E-6.
    QTest::newRow("smallest fixed") << 0.00001 << "0.00001";
    QTest::newRow("below fixed") << 0.0000099 << "9.9E-6";
    QTest::newRow("small exponent") << 1.5e-7 << "1.5E-7";
    QTest::newRow("negative") << -2.5 << "-2.5";
    QTest::newRow("negative exponent form") << -0.00000123 << "-1.23E-6";
    QTest::newRow("15 significant digits") << 3.14159265358979 << "3.14159265358979";
    QTest::newRow("rounded to 15 digits") << 2.0 / 3.0 << "0.666666666666667";
}

// The end of the REAL property's first state, in both files and as their consumers
// read it.
void TestEntityFiles::realStateEndsInGeneralFormat()
{
    QFETCH(double, end);
    QFETCH(QString, text);
    auto writer = newWriter(EntityFixture::Kind::Simple);
    writer->property(1).States[0]->EndValue = end;
    const QString xml = path(QStringLiteral("Car.xml"));
    const QString mof = path(QStringLiteral("Car.mof"));
    QVERIFY(writer->files.SaveEntityXml(xml));
    QVERIFY(writer->files.SaveEntityMof(mof));

    pugi::xml_document document;
    QVERIFY(document.load_file(QFile::encodeName(xml).constData()));
    const pugi::xpath_node_set ends = document.select_nodes("//void[@property='End']/float");
    // Entries 0 and 1 are the ends of the first property's two states, so index 2 is the first
    // state of the property changed above.
    QCOMPARE(QString::fromUtf8(ends[2].node().text().get()), text);

    const QString userText = QString(text).replace(u'.', QLocale::system().decimalPoint());
    const QStringList walk = walkWithOlefile(mof);
    // The position serves the failure message, which prints twelve lines from there; the search
    // itself covers the whole walk.
    const qsizetype real = walk.indexOf(QStringLiteral("property=DOUBLE"));
    QVERIFY(real > 0);
    QVERIFY2(walk.contains(QStringLiteral(" item=1 0 ") + userText),
             qPrintable(walk.mid(real, 12).join(u'\n')));
}

void TestEntityFiles::secondLoadRewritesCache()
{
    auto writer = newWriter(EntityFixture::Kind::Simple, true);
    const QString file = path(QStringLiteral("Car.mof"));
    QVERIFY(writer->files.SaveEntityMof(file));

    auto reader = newFixture(QStringLiteral("reader"));
    QVERIFY(reader->files.LoadEntityFile(file));
    // The cache folder is named after the entity's Guid, so loading the same file twice uses the
    // same folder and meets the files of the first load.
    const QDir cache(path(QStringLiteral("reader/temp/")) + writer->entity().Guid);
    const QStringList cached = cache.entryList(QDir::Files);
    QCOMPARE(cached, (QStringList{"blue.bmp", "car.gif", "red.jpg"}));
    QFile spoiled(cache.filePath(QStringLiteral("red.jpg")));
    QVERIFY(spoiled.open(QIODevice::WriteOnly));
    // The length matters: overwriting without truncating would leave the tail of this text behind
    // the picture's bytes, and the content check below would fail.
    spoiled.write("spoiled, and longer than the picture it replaces");
    spoiled.close();

    reader->manager.CloseEntity();
    QVERIFY(reader->files.LoadEntityFile(file));
    // The same list of names shows that the second load replaced the files instead of adding
    // copies under other names.
    QCOMPARE(cache.entryList(QDir::Files), cached);
    QCOMPARE(contentOf(cache.filePath(QStringLiteral("red.jpg"))),
             contentOf(path(QStringLiteral("pictures/red.jpg"))));
}

void TestEntityFiles::imagesFolderKeepsOtherFiles()
{
    // This is the folder that ImagesFolderOf gives for Car.xml, filled before the save so that the
    // writer meets existing files.
    QDir().mkpath(path(QStringLiteral("images_Car")));
    QFile other(path(QStringLiteral("images_Car/other.txt")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("keep me");
    other.close();
    // This file has the name of the entity's own picture, so it must be overwritten, whereas
    // other.txt must survive. Neither emptying the folder nor skipping existing files would pass.
    QFile stale(path(QStringLiteral("images_Car/car.gif")));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("stale");
    stale.close();

    auto writer = newWriter(EntityFixture::Kind::Plain);
    QVERIFY(writer->files.SaveEntityXml(path(QStringLiteral("Car.xml"))));
    QVERIFY(QFile::exists(path(QStringLiteral("images_Car/other.txt"))));
    QCOMPARE(contentOf(path(QStringLiteral("images_Car/car.gif"))),
             contentOf(path(QStringLiteral("pictures/car.gif"))));
}

// A loaded entity's pictures already lie in the images folder; saving it over its
// own file must not remove them while "copying" them onto themselves.
void TestEntityFiles::resavingLoadedXmlKeepsItsPictures()
{
    auto writer = newWriter(EntityFixture::Kind::Simple, true);
    const QString file = path(QStringLiteral("Car.xml"));
    QVERIFY(writer->files.SaveEntityXml(file));

    auto reader = newFixture(QStringLiteral("reader"));
    QVERIFY(reader->files.LoadEntityFile(file));
    // Saving takes the combinations from the overview, so it is brought in line with the loaded
    // entity first.
    RefreshOverview(reader->entity(), reader->overview);
    QVERIFY(reader->files.SaveEntityXml(file));
    const QStringList pictures = QDir(ImagesFolderOf(file)).entryList(QDir::Files);
    QCOMPARE(pictures, (QStringList{"blue.bmp", "car.gif", "red.jpg"}));
    // Names alone would not reveal the damage: opening a file for writing while it is also the
    // source empties it but leaves it in the listing.
    for (const QString &name : pictures)
        QVERIFY(QFileInfo(QDir(ImagesFolderOf(file)).filePath(name)).size() > 0);
}

QTEST_GUILESS_MAIN(TestEntityFiles)
#include "TestEntityFiles.moc"
