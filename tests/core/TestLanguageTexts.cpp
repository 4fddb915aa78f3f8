/*
 * Checks how numbered texts are looked up in language files. LanguageTexts starts without a file,
 * takes one through apply, and then answers text by key from that file, from a built-in English
 * text, or with a marker for an unknown key. A second apply replaces the first instead of adding
 * to it. The code page of files that are not UTF-8 is checked one step lower, through
 * openLanguageFile.
 */
#include "core/LanguageTexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestLanguageTexts : public QObject
{
    Q_OBJECT

private slots:
    // Without a file, key 130 reads empty, not "{unknown}". A failed apply returns false and
    // leaves that state alone.
    void emptyUntilAFileIsApplied()
    {
        LanguageTexts texts;
        QVERIFY(texts.text(130).isEmpty());
        QVERIFY(!texts.apply(QString()));
        QVERIFY(!texts.apply(QStringLiteral("/nonexistent/english2.txt")));
        QVERIFY(texts.text(130).isEmpty());
    }

    void missingKeyReadsUnknown()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lang.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The quotes keep the blank after "Version"; without them it would be trimmed away on
        // reading.
        file.write("[frmeditor]\n106=\"Version \"\n92=Editor\n");
        // Closed before apply, so that the buffered bytes are on disk when the file is read.
        file.close();

        LanguageTexts texts;
        QVERIFY(texts.apply(path));
        QCOMPARE(texts.text(106), QStringLiteral("Version "));
        QCOMPARE(texts.text(92), QStringLiteral("Editor"));
        QCOMPARE(texts.text(130), QStringLiteral("{unknown}"));
    }

    // Texts that came after the first language files read their English text until a
    // file gives one.
    void addedKeysReadTheirEnglishText()
    {
        const QString pictureTypes = QStringLiteral(
            "All (*.gif;*.jpg;*.jpeg)|*.gif;*.jpg;*.jpeg|GIF Image (*.gif)|*.gif|"
            "JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg");
        const QString chooseALibrary = QStringLiteral("Choose a library to save the entity in.");
        LanguageTexts texts;
        // Built-in texts are there before any file is applied, unlike key 130, which reads empty
        // at that point.
        QCOMPARE(texts.text(206), pictureTypes);
        QCOMPARE(texts.text(207), chooseALibrary);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lang.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[frmeditor]\n207=Choisissez une biblioth\xc3\xa8que.\n");
        file.close();
        QVERIFY(texts.apply(path));
        // The applied file says nothing about 206, so the English text stays, while 207 now comes
        // from the file.
        QCOMPARE(texts.text(206), pictureTypes);
        QCOMPARE(texts.text(207), QStringLiteral("Choisissez une bibliothèque."));
        // Key 205 has no English text of its own, so it reads as any missing key does.
        QCOMPARE(texts.text(205), QStringLiteral("{unknown}"));
    }

    // A file that is not UTF-8 was saved on Windows: Greek files in Windows-1253, the
    // others in Windows-1252, for the editor's files and the wizard's alike.
    void filesSavedOnWindowsReadInTheirCodePage_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("text");
        const QByteArray greek("\xCF\xed\xf4\xfc\xf4\xe7\xf4\xe1");
        // The bytes 85, 9C and 80 are "…", "œ" and "€" in Windows-1252 but control characters in
        // Latin-1, so this row tells the two apart.
        const QByteArray french("Entit\xe9 \xab\xa0Oui\xa0\xbb \x85 \x9c\x80");
        const QString frenchText = QStringLiteral("Entité «\u00A0Oui\u00A0» … œ€");
        QTest::newRow("greek2.txt") << "greek2.txt" << greek << QStringLiteral("Οντότητα");
        QTest::newRow("Greek_LNG.ini") << "Greek_LNG.ini" << greek << QStringLiteral("Οντότητα");
        QTest::newRow("french2.txt") << "french2.txt" << french << frenchText;
        QTest::newRow("French_LNG.ini") << "French_LNG.ini" << french << frenchText;
        QTest::newRow("Portuguese2.txt")
            << "Portuguese2.txt" << QByteArray("Gest\xe3o") << QStringLiteral("Gestão");
        // The literal is split because "D" and "e" are hex digits and would otherwise be taken
        // into the \xbf escape.
        QTest::newRow("spanish2.txt")
            << "spanish2.txt" << QByteArray("\xbf" "Desea\x94") << QStringLiteral("¿Desea”");
        QTest::newRow("english2.txt")
            << "english2.txt" << QByteArray("\x93Yes\x94") << QStringLiteral("“Yes”");
        // A Greek file name alone must not bring in Windows-1253: valid UTF-8 goes first.
        QTest::newRow("UTF-8 stays UTF-8")
            << "greek2.txt" << QByteArray("\xce\x9f\xce\xbd") << QStringLiteral("Ον");
    }

    void filesSavedOnWindowsReadInTheirCodePage()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, value);
        QFETCH(QString, text);
        QTemporaryDir dir;
        QFile file(dir.filePath(fileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[frmeditor]\n51=" + value + "\n");
        file.close();
        // Only the file's name and the bytes of the value differ from row to row, so the code page
        // has to follow from these.
        QCOMPARE(openLanguageFile(file.fileName()).readString(LanguageTexts::Section,
                                                              QStringLiteral("51")),
                 text);
    }

    void reappliedFileIsReadAfresh()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lang.txt"));
        // The file closes when the lambda returns, so the content is on disk before the next
        // apply. A failed QVERIFY in here leaves only the lambda, not the test.
        auto write = [&path](const QByteArray &content) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(content);
        };
        LanguageTexts texts;
        write("[frmeditor]\n92=One\n");
        QVERIFY(texts.apply(path));
        write("[frmeditor]\n93=Two\n");
        QVERIFY(texts.apply(path));
        // Key 92 came from the first content. It must not linger after the same path is applied
        // again, and the new content must be read from disk rather than remembered.
        QCOMPARE(texts.text(92), QStringLiteral("{unknown}"));
        QCOMPARE(texts.text(93), QStringLiteral("Two"));
    }
};

QTEST_GUILESS_MAIN(TestLanguageTexts)
#include "TestLanguageTexts.moc"
