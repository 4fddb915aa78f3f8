#include "tests/entityfiles/EntityFixture.h"
#include "tests/support/FileContent.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <pugixml.hpp>

// Saves of ostrel-convert killed at the system calls that put a file in place: the
// previous file stays whole, a document in place or beside it finds every picture it
// names, and the next save of the same target leaves no side file behind.
class TestKilledSaves : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void killedSaveKeepsThePreviousFile_data();
    void killedSaveKeepsThePreviousFile();

private:
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    // Runs the converter, killed at the given call ("" for a run to its end); true
    // when the run ended as asked.
    bool convert(const QString &source, const QString &target, const QString &killAt);
    QStringList sideFiles() const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestKilledSaves::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(path(QStringLiteral("program"))));
    QVERIFY(QFile::copy(QStringLiteral(OSTREL_CONVERT), path(QStringLiteral("program/ostrel-convert"))));
    QVERIFY(QDir().mkpath(path(QStringLiteral("lib"))));
}

bool TestKilledSaves::convert(const QString &source, const QString &target, const QString &killAt)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!killAt.isEmpty()) {
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(OSTREL_KILLAT));
        environment.insert(QStringLiteral("OSTREL_KILL_AT"), killAt);
        // A sanitized build wants its runtime first; the preloaded library comes before.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS"))
                               + QStringLiteral(":verify_asan_link_order=0"));
    }
    process.setProcessEnvironment(environment);
    process.start(path(QStringLiteral("program/ostrel-convert")), {source, target});
    if (!process.waitForFinished(180000))
        return false;
    if (killAt.isEmpty())
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return process.exitStatus() == QProcess::CrashExit;
}

// Every file of the library but the entity files themselves and the pictures.
QStringList TestKilledSaves::sideFiles() const
{
    QStringList found;
    QDirIterator it(path(QStringLiteral("lib")), QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const bool picture = it.fileInfo().dir().dirName().startsWith(QStringLiteral("images_"))
                             && !it.fileName().startsWith(u'.');
        if (!picture && it.fileName() != QStringLiteral("Car.xml")
            && it.fileName() != QStringLiteral("Car.mof"))
            found << file;
    }
    return found;
}

void TestKilledSaves::killedSaveKeepsThePreviousFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("killAt"); // the call and a text of its destination
    QTest::addColumn<bool>("sideFileLeft");
    QTest::newRow("xml, before the document is linked")
        << "Car.xml" << "linkat:.Car.xml.saving." << false;
    QTest::newRow("xml, between link and rename") << "Car.xml" << "rename:/lib/Car.xml" << true;
    QTest::newRow("mof, before the file is linked") << "Car.mof" << "linkat:.Car.mof.saving." << false;
    QTest::newRow("mof, between link and rename") << "Car.mof" << "rename:/lib/Car.mof" << true;
}

void TestKilledSaves::killedSaveKeepsThePreviousFile()
{
    QFETCH(QString, target);
    QFETCH(QString, killAt);
    QFETCH(bool, sideFileLeft);
    const QString targetPath = path(QStringLiteral("lib/") + target);
    const bool xml = target.endsWith(QStringLiteral(".xml"));

    // The previous file: a simple entity; the new one: a logical entity of other pictures.
    QVERIFY(QDir().mkpath(path(QStringLiteral("old"))));
    EntityFixture old(path(QStringLiteral("old/")));
    old.make(EntityFixture::Kind::Simple, path(QStringLiteral("old-pictures")));
    old.assignPictures(path(QStringLiteral("old-pictures")));
    QVERIFY(xml ? old.files.SaveEntityXml(targetPath) : old.files.SaveEntityMof(targetPath));
    const QByteArray previous = contentOf(targetPath);
    // Whatever pictures are found later are the new save's.
    QVERIFY(QDir(path(QStringLiteral("lib/images_Car"))).removeRecursively());
    QVERIFY(QDir().mkpath(path(QStringLiteral("new"))));
    EntityFixture renewed(path(QStringLiteral("new/")));
    renewed.make(EntityFixture::Kind::Logical, path(QStringLiteral("new-pictures")));
    renewed.assignPictures(path(QStringLiteral("new-pictures")));
    const QString source = path(QStringLiteral("new/New.mof"));
    QVERIFY(renewed.files.SaveEntityMof(source));

    QVERIFY(convert(source, targetPath, killAt));
    QCOMPARE(contentOf(targetPath), previous);
    const QStringList left = sideFiles();
    QCOMPARE(left.size(), sideFileLeft ? 1 : 0);
    if (sideFileLeft) {
        QCOMPARE(QFileInfo(left.front()).fileName().section(u'.', 0, -2),
                 u'.' + target + QStringLiteral(".saving"));
        QVERIFY(QFileInfo(left.front()).size() > previous.size() / 2);
        if (xml) {
            // The complete document beside the target already finds all its pictures.
            pugi::xml_document document;
            QVERIFY(document.load_file(QFile::encodeName(left.front()).constData()));
            const auto names = document.select_nodes("//void[@property='IconName']/string");
            QVERIFY(names.size() > 1);
            for (const pugi::xpath_node &name : names) {
                const QString picture = path(QStringLiteral("lib/images_Car/"))
                                        + QString::fromUtf8(name.node().text().get());
                QVERIFY2(QFile::exists(picture), qPrintable(picture));
            }
        }
    }

    QVERIFY(convert(source, targetPath, QString()));
    QCOMPARE(sideFiles(), QStringList());
    QVERIFY(contentOf(targetPath) != previous);
}

QTEST_GUILESS_MAIN(TestKilledSaves)
#include "TestKilledSaves.moc"
