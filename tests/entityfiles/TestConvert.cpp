/*
 * Runs the converter as a separate process and judges it by its exit code, its two output streams
 * and the files it leaves. The expected codes are 0 for success, 1 when a file could not be read
 * and 2 for wrong arguments. Every test starts from init, which makes an empty folder with a copy
 * of the program in it; the folder tests then call makeLibraries before convert. Converted files
 * are loaded again through EntityFixture and compared by their descriptions with the entity they
 * came from.
 */
#include "tests/entityfiles/EntityFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The readers' messages for the two damaged fixtures, on one line.
const QString DamagedMofMessage = QStringLiteral(
    "Υπήρξαν σφάλματα κατά την ανάγνωση του αρχείου. 2 properties do not fit in the 26 bytes left.");
// In these reports the general sentence and its detail are joined by a space, so that each damaged
// file takes one line of output.
const QString MiscountedXmlMessage = QStringLiteral(
    "Υπήρξαν σφάλματα κατά την ανάγνωση του αρχείου. \"AttributeList\" holds 1 items where 3 are needed.");

} // namespace

// ostrel-convert run from a program folder of its own: XML to MOF and back gives
// the same entity, and any refusal ends with a message and a non-zero exit code. On a
// folder it checks or converts every entity file of its libraries, a damaged and a
// good file of each form among them.
class TestConvert : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before every data row, so no row
    // sees files of another.
    void init();
    void xmlToMofAndBackKeepsTheEntity();
    void damagedSourceFails_data();
    void damagedSourceFails();
    void wrongArgumentsFail();
    void checkReportsEveryDamagedFile_data();
    void checkReportsEveryDamagedFile();
    void checkOfCleanLibraryPasses();
    void folderConversionWritesTheOtherForms();
    void folderConversionLeavesExistingFormsAlone();

private:
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    int convert(const QStringList &arguments, QString *errors = nullptr, QString *output = nullptr);
    // activelibraries/ with the library "lib1" (a good XML file, a damaged MOF file) and
    // "lib2" (a good MOF file, a damaged XML file), each good one with its pictures.
    void makeLibraries();

    // Held by pointer so that init can replace it; assigning a new directory deletes the old one
    // with its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestConvert::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(path(QStringLiteral("program"))));
    // The copy keeps the file's permissions and so can be run. Running it from here makes its temp
    // folder appear under program/, where a test looks for it.
    QVERIFY(QFile::copy(QStringLiteral(OSTREL_CONVERT), path(QStringLiteral("program/ostrel-convert"))));
}

// Returns the program's exit code, or -1 when it did not start, crashed or was still running after
// 180000 ms, three minutes. No expected code is -1, so such a run fails the comparison. A null
// pointer skips that stream; a given string is replaced, not extended, except on a timeout, when
// it stays as it was.
int TestConvert::convert(const QStringList &arguments, QString *errors, QString *output)
{
    QProcess process;
    process.start(path(QStringLiteral("program/ostrel-convert")), arguments);
    if (!process.waitForFinished(180000))
        return -1;
    if (errors)
        *errors = QString::fromLocal8Bit(process.readAllStandardError());
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void TestConvert::xmlToMofAndBackKeepsTheEntity()
{
    QDir().mkpath(path(QStringLiteral("editor")));
    EntityFixture original(path(QStringLiteral("editor/")));
    original.make(EntityFixture::Kind::Logical, path(QStringLiteral("pictures")));
    original.assignPictures(path(QStringLiteral("pictures")));
    QDir().mkpath(path(QStringLiteral("lib")));
    QVERIFY(original.files.SaveEntityXml(path(QStringLiteral("lib/Car.xml"))));

    QString errors;
    // Success is exit code 0 together with an empty error stream; a warning alone would fail the
    // next line.
    QCOMPARE(convert({path(QStringLiteral("lib/Car.xml")), path(QStringLiteral("lib/Car.mof"))}, &errors), 0);
    QCOMPARE(errors, QString());
    // The folder back/ has not been made by the test, so the converter has to create it for its
    // target.
    QCOMPARE(convert({path(QStringLiteral("lib/Car.mof")), path(QStringLiteral("back/Copy.xml"))}, &errors), 0);
    // The picture cache is named by the entity's Guid and must lie beside the copied program, not
    // in the folder the tests are started from.
    QVERIFY(QDir(path(QStringLiteral("program/temp/")) + original.entity().Guid).exists());
    // The images folder takes its name from the XML file written: Copy.xml gives images_Copy,
    // although the source was called Car.
    QVERIFY(QFile::exists(path(QStringLiteral("back/images_Copy/car.gif"))));

    QDir().mkpath(path(QStringLiteral("reader")));
    EntityFixture copy(path(QStringLiteral("reader/")));
    // A fixture with a folder of its own loads the result, so nothing the original still holds in
    // memory can hide a loss.
    QVERIFY(copy.files.LoadEntityFile(path(QStringLiteral("back/Copy.xml"))));
    QCOMPARE(copy.describeEntity(), original.describeEntity());
    QCOMPARE(copy.describeCoverage(), original.describeCoverage());
}

void TestConvert::damagedSourceFails_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("message");
    QTest::newRow("mof") << QStringLiteral("truncated.mof")
                         << QStringLiteral("Υπήρξαν σφάλματα κατά την ανάγνωση του αρχείου.");
    QTest::newRow("xml") << QStringLiteral("wrong-count.xml")
                         << QStringLiteral("Υπήρξαν σφάλματα κατά την ανάγνωση του αρχείου.");
    QTest::newRow("not compound") << QStringLiteral("not-compound.mof")
                                  << QStringLiteral("Failed to OPEN the RootStorage!");
}

void TestConvert::damagedSourceFails()
{
    QFETCH(QString, fixture);
    QFETCH(QString, message);
    QString errors;
    QCOMPARE(convert({QStringLiteral(ENTITYFILES_DATA_DIR "/") + fixture, path(QStringLiteral("out.xml"))},
                     &errors), 1);
    // Only a part of the error text is compared, since the readers add details after the general
    // sentence.
    QVERIFY2(errors.contains(message), qPrintable(errors));
    // A refused source must not leave an empty or half-written target.
    QVERIFY(!QFile::exists(path(QStringLiteral("out.xml"))));
}

void TestConvert::wrongArgumentsFail()
{
    QString errors;
    // Code 2 tells a wrong call from a file that failed, which gives 1.
    QCOMPARE(convert({QStringLiteral("only-one")}, &errors), 2);
    QVERIFY(errors.contains(QStringLiteral("usage")));
}

void TestConvert::makeLibraries()
{
    QVERIFY(QDir().mkpath(path(QStringLiteral("editor"))));
    EntityFixture good(path(QStringLiteral("editor/")));
    // One entity is saved to both libraries, as Car.xml and as Bike.mof. The conversion test
    // relies on this when it compares both results with a single original.
    good.make(EntityFixture::Kind::Logical, path(QStringLiteral("pictures")));
    good.assignPictures(path(QStringLiteral("pictures")));
    QVERIFY(QDir().mkpath(path(QStringLiteral("activelibraries/lib1"))));
    QVERIFY(QDir().mkpath(path(QStringLiteral("activelibraries/lib2"))));
    QVERIFY(good.files.SaveEntityXml(path(QStringLiteral("activelibraries/lib1/Car.xml"))));
    QVERIFY(good.files.SaveEntityMof(path(QStringLiteral("activelibraries/lib2/Bike.mof"))));
    QVERIFY(QFile::copy(QStringLiteral(ENTITYFILES_DATA_DIR "/truncated.mof"),
                        path(QStringLiteral("activelibraries/lib1/Damaged.mof"))));
    QVERIFY(QFile::copy(QStringLiteral(ENTITYFILES_DATA_DIR "/wrong-count.xml"),
                        path(QStringLiteral("activelibraries/lib2/Miscounted.xml"))));
}

void TestConvert::checkReportsEveryDamagedFile_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("lines");
    // Paths are relative to the folder given on the command line, so the same file is
    // lib2/Miscounted.xml here and plain Miscounted.xml in the next row. The pictures beside the
    // XML files are not counted: four entity files are Car.xml, Damaged.mof, Bike.mof and
    // Miscounted.xml.
    QTest::newRow("activelibraries")
        << QStringLiteral("activelibraries")
        << QStringList{QStringLiteral("lib1/Damaged.mof: ") + DamagedMofMessage,
                       QStringLiteral("lib2/Miscounted.xml: ") + MiscountedXmlMessage,
                       QStringLiteral("4 entity files checked: 2 clean, 2 failed.")};
    QTest::newRow("one library")
        << QStringLiteral("activelibraries/lib2")
        << QStringList{QStringLiteral("Miscounted.xml: ") + MiscountedXmlMessage,
                       QStringLiteral("2 entity files checked: 1 clean, 1 failed.")};
}

void TestConvert::checkReportsEveryDamagedFile()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, lines);
    makeLibraries();
    QString output;
    // One damaged file is enough for exit code 1, but the check goes on to the last file and still
    // prints its summary.
    QCOMPARE(convert({QStringLiteral("--check"), path(folder)}, nullptr, &output), 1);
    QCOMPARE(output.split(u'\n', Qt::SkipEmptyParts), lines);
    // A check writes nothing beside the files.
    QVERIFY(!QFile::exists(path(QStringLiteral("activelibraries/lib1/Car.mof"))));
    QVERIFY(!QFile::exists(path(QStringLiteral("activelibraries/lib2/Bike.xml"))));
}

void TestConvert::checkOfCleanLibraryPasses()
{
    makeLibraries();
    QString output;
    QString errors;
    // A single file after --check counts as a wrong argument, even though Car.xml itself is good.
    QCOMPARE(convert({QStringLiteral("--check"), path(QStringLiteral("activelibraries/lib1/Car.xml"))},
                     &errors, &output), 2);
    QCOMPARE(convert({QStringLiteral("--check"), path(QStringLiteral("activelibraries/lib1"))},
                     &errors, &output), 1);
    // Removing the damaged file is the only change between the two runs, so it alone explains the
    // step from code 1 to 0.
    QVERIFY(QFile::remove(path(QStringLiteral("activelibraries/lib1/Damaged.mof"))));
    QCOMPARE(convert({QStringLiteral("--check"), path(QStringLiteral("activelibraries/lib1"))},
                     &errors, &output), 0);
    QCOMPARE(output, QStringLiteral("1 entity files checked: 1 clean, 0 failed.\n"));
    QCOMPARE(errors, QString());
}

void TestConvert::folderConversionWritesTheOtherForms()
{
    makeLibraries();
    QString output;
    // Failures do not stop the run: two files are converted, and the exit code is still 1 because
    // of the other two.
    QCOMPARE(convert({path(QStringLiteral("activelibraries"))}, nullptr, &output), 1);
    QCOMPARE(output.split(u'\n', Qt::SkipEmptyParts),
             (QStringList{QStringLiteral("lib1/Damaged.mof: ") + DamagedMofMessage,
                          QStringLiteral("lib2/Miscounted.xml: ") + MiscountedXmlMessage,
                          QStringLiteral("4 entity files: 2 converted, 2 failed, 0 left as they were.")}));
    QVERIFY(!QFile::exists(path(QStringLiteral("activelibraries/lib1/Damaged.xml"))));
    QVERIFY(!QFile::exists(path(QStringLiteral("activelibraries/lib2/Miscounted.mof"))));
    // The MOF file carries its pictures inside; converting it to XML has to put them into a folder
    // of their own.
    QVERIFY(QFile::exists(path(QStringLiteral("activelibraries/lib2/images_Bike/car.gif"))));

    // Both new files hold the entity of the good ones.
    QDir().mkpath(path(QStringLiteral("reader")));
    EntityFixture original(path(QStringLiteral("reader/")));
    QVERIFY(original.files.LoadEntityFile(path(QStringLiteral("activelibraries/lib1/Car.xml"))));
    for (const QString &written : {QStringLiteral("activelibraries/lib1/Car.mof"),
                                   QStringLiteral("activelibraries/lib2/Bike.xml")}) {
        QDir().mkpath(path(QStringLiteral("copy")));
        EntityFixture copy(path(QStringLiteral("copy/")));
        QVERIFY2(copy.files.LoadEntityFile(path(written)), qPrintable(written));
        QCOMPARE(copy.describeEntity(), original.describeEntity());
        QCOMPARE(copy.describeCoverage(), original.describeCoverage());
    }
}

void TestConvert::folderConversionLeavesExistingFormsAlone()
{
    makeLibraries();
    // With both damaged files gone, the first run converts everything and the second finds each
    // file's other form in place.
    QVERIFY(QFile::remove(path(QStringLiteral("activelibraries/lib1/Damaged.mof"))));
    QVERIFY(QFile::remove(path(QStringLiteral("activelibraries/lib2/Miscounted.xml"))));
    QString output;
    QCOMPARE(convert({path(QStringLiteral("activelibraries"))}, nullptr, &output), 0);
    QCOMPARE(output, QStringLiteral("2 entity files: 2 converted, 0 failed, 0 left as they were.\n"));
    const QFileInfo before(path(QStringLiteral("activelibraries/lib1/Car.mof")));
    // Leaving a file alone is not a failure, so the code is 0. Both members of each pair are
    // reported, which makes 4 left from 2 entities.
    QCOMPARE(convert({path(QStringLiteral("activelibraries"))}, nullptr, &output), 0);
    QCOMPARE(output.split(u'\n', Qt::SkipEmptyParts),
             (QStringList{QStringLiteral("lib1/Car.mof: left as it is, Car.xml is there already"),
                          QStringLiteral("lib1/Car.xml: left as it is, Car.mof is there already"),
                          QStringLiteral("lib2/Bike.mof: left as it is, Bike.xml is there already"),
                          QStringLiteral("lib2/Bike.xml: left as it is, Bike.mof is there already"),
                          QStringLiteral("4 entity files: 0 converted, 0 failed, 4 left as they were.")}));
    QCOMPARE(QFileInfo(path(QStringLiteral("activelibraries/lib1/Car.mof"))).lastModified(),
             before.lastModified());
}

QTEST_GUILESS_MAIN(TestConvert)
#include "TestConvert.moc"
