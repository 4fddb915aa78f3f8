/*
 * Checks the conversion to and from Windows-1253, the search for the first character that the code
 * page lacks, and the choice between it and UTF-8 when decoding.
 */
#include "core/Cp1253.h"

#include <QTest>

class TestCp1253 : public QObject
{
    Q_OBJECT

private slots:
    // An empty result means that the whole text fits. A character outside the basic plane is
    // returned whole, as both halves of its surrogate pair.
    void firstCharacterOutsideTheCodePage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("outside");
        QTest::newRow("ascii") << "Physics 1" << "";
        QTest::newRow("greek with euro") << "Φυσική – €" << "";
        QTest::newRow("latin accent") << "Café au lait" << "é";
        QTest::newRow("cyrillic second") << "ΑЖБ" << "Ж";
        QTest::newRow("surrogate pair") << "Lab\U0001F600x" << "\U0001F600";
    }
    void firstCharacterOutsideTheCodePage()
    {
        QFETCH(QString, text);
        QFETCH(QString, outside);
        QCOMPARE(Cp1253::firstCharacterOutside(text), outside);
    }

    void roundTripsGreekAndAscii()
    {
        const QString text = QStringLiteral("Ιδιότητα 1 – €");
        const QByteArray bytes = Cp1253::encode(text);
        // One byte for each UTF-16 unit; as UTF-8 the Greek letters would take two.
        QCOMPARE(bytes.size(), text.size());
        QCOMPARE(uchar(bytes.at(0)), uchar(0xC9)); // Ι
        QCOMPARE(Cp1253::decode(bytes), text);
    }

    void unmappableCharactersBecomeQuestionMarks()
    {
        QCOMPARE(Cp1253::encode(QStringLiteral("a\u4E2Db")), QByteArray("a?b"));
        // The emoji is two units in the QString but yields a single question mark.
        QCOMPARE(Cp1253::encode(QString::fromUcs4(U"x\U0001F600y")), QByteArray("x?y"));
        // 0xAA is not defined in Windows-1253.
        QCOMPARE(Cp1253::decode(QByteArray("a\xAA")), QStringLiteral("a?"));
    }

    void chooseUtf8OrWindows1253()
    {
        QCOMPARE(Cp1253::decodeUtf8OrCp1253(QStringLiteral("Νέα").toUtf8()), QStringLiteral("Νέα"));
        // 0xCD announces a two-byte UTF-8 sequence, but 0xDD cannot continue one. The bytes are
        // thus invalid UTF-8 and are read as Windows-1253.
        QCOMPARE(Cp1253::decodeUtf8OrCp1253(QByteArray("\xCD\xDD\xE1")), QStringLiteral("Νέα"));
        QCOMPARE(Cp1253::decodeUtf8OrCp1253(QByteArray("plain")), QStringLiteral("plain"));
    }
};

QTEST_GUILESS_MAIN(TestCp1253)
#include "TestCp1253.moc"
