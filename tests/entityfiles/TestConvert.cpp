#include "tests/entityfiles/EntityFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// ostrel-convert run from a program folder of its own: XML to MOF and back gives
// the same entity, and any refusal ends with a message and a non-zero exit code.
class TestConvert : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void xmlToMofAndBackKeepsTheEntity();
    void damagedSourceFails_data();
    void damagedSourceFails();
    void wrongArgumentsFail();

private:
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    int convert(const QStringList &arguments, QString *errors = nullptr);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestConvert::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(path(QStringLiteral("program"))));
    QVERIFY(QFile::copy(QStringLiteral(OSTREL_CONVERT), path(QStringLiteral("program/ostrel-convert"))));
}

int TestConvert::convert(const QStringList &arguments, QString *errors)
{
    QProcess process;
    process.start(path(QStringLiteral("program/ostrel-convert")), arguments);
    if (!process.waitForFinished(180000))
        return -1;
    if (errors)
        *errors = QString::fromLocal8Bit(process.readAllStandardError());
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
    QCOMPARE(convert({path(QStringLiteral("lib/Car.xml")), path(QStringLiteral("lib/Car.mof"))}, &errors), 0);
    QCOMPARE(errors, QString());
    QCOMPARE(convert({path(QStringLiteral("lib/Car.mof")), path(QStringLiteral("back/Copy.xml"))}, &errors), 0);
    QVERIFY(QDir(path(QStringLiteral("program/temp/")) + original.entity().Guid).exists());
    QVERIFY(QFile::exists(path(QStringLiteral("back/images_Copy/car.gif"))));

    QDir().mkpath(path(QStringLiteral("reader")));
    EntityFixture copy(path(QStringLiteral("reader/")));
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
    QVERIFY2(errors.contains(message), qPrintable(errors));
    QVERIFY(!QFile::exists(path(QStringLiteral("out.xml"))));
}

void TestConvert::wrongArgumentsFail()
{
    QString errors;
    QCOMPARE(convert({QStringLiteral("only-one")}, &errors), 2);
    QVERIFY(errors.contains(QStringLiteral("usage")));
}

QTEST_GUILESS_MAIN(TestConvert)
#include "TestConvert.moc"
