#include "core/IniFile.h"
#include "core/LanguageTexts.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

// The editor's five language files, checked against the way the editor reads them.
namespace {

const QDir LanguageFilesDir(QStringLiteral(OSTREL_LANGUAGE_FILES_DIR));

// Keys that no window reads; the files leave them out.
const QSet<int> UnreadKeys = {6,  7,  15, 16, 17, 18, 20, 21, 23, 24, 26, 27, 28,
                              29, 30, 31, 32, 33, 35, 36, 38, 39, 40, 41, 42, 43,
                              44, 45, 46, 47, 48, 49, 50, 60, 68, 72, 73, 76, 77,
                              78, 81, 82, 83, 84, 85, 86, 107, 127, 135};

// Texts that another text follows directly, so the blank between them is theirs.
const QList<int> TextsEndingInABlank = {94, 96, 101, 106, 139};
// Texts that the editor joins to a name with a blank of its own.
const QList<int> TextsBeforeAJoiningBlank = {143, 145, 147, 149};
const QList<int> TextsAfterAJoiningBlank = {146};

bool startsWithBlank(const QString &text)
{
    return !text.isEmpty() && text.front().isSpace();
}

bool endsWithBlank(const QString &text)
{
    return !text.isEmpty() && text.back().isSpace();
}

// One blank, not two: the join adds none of its own.
bool endsWithOneBlank(const QString &text)
{
    return endsWithBlank(text) && !endsWithBlank(text.chopped(1));
}

QString pathOf(const QString &fileName)
{
    return LanguageFilesDir.filePath(fileName);
}

void addLanguageFileRows()
{
    QTest::addColumn<QString>("fileName");
    for (const char *name : {"greek2.txt", "english2.txt", "french2.txt", "Portuguese2.txt",
                             "spanish2.txt"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

} // namespace

class TestLanguageFiles : public QObject
{
    Q_OBJECT

private slots:
    void isUtf8WithAscendingKeysInOneSection_data() { addLanguageFileRows(); }
    void isUtf8WithAscendingKeysInOneSection()
    {
        QFETCH(QString, fileName);
        QFile file(pathOf(fileName));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QStringDecoder utf8(QStringConverter::Utf8);
        const QString text = utf8(file.readAll());
        QVERIFY(!utf8.hasError());

        QStringList lines = text.split(u'\n');
        QCOMPARE(lines.takeLast(), QString()); // the file ends with a line end
        QCOMPARE(lines.takeFirst(), QStringLiteral("[frmeditor]"));
        int previousKey = 0;
        for (const QString &line : std::as_const(lines)) {
            const QString key = line.section(u'=', 0, 0);
            QVERIFY2(line.contains(u'='), qPrintable(line));
            QCOMPARE(QString::number(key.toInt()), key);
            QVERIFY2(key.toInt() > previousKey, qPrintable(line));
            previousKey = key.toInt();
        }
        QVERIFY(previousKey <= LanguageTexts::LastKey);
    }

    void holdsEveryKeyTheEditorReads_data() { addLanguageFileRows(); }
    void holdsEveryKeyTheEditorReads()
    {
        QFETCH(QString, fileName);
        LanguageTexts texts;
        QVERIFY(texts.apply(pathOf(fileName)));
        for (int key = LanguageTexts::FirstKey; key <= LanguageTexts::LastKey; ++key) {
            const QString text = texts.text(key);
            const QByteArray where = QByteArray::number(key) + '=' + text.toUtf8();
            if (UnreadKeys.contains(key)) {
                QVERIFY2(text == LanguageTexts::Unknown, where);
                continue;
            }
            QVERIFY2(text != LanguageTexts::Unknown, where);
            QVERIFY2(!text.trimmed().isEmpty(), where);
        }
    }

    void joinedTextsCarryTheirBlanks_data() { addLanguageFileRows(); }
    void joinedTextsCarryTheirBlanks()
    {
        QFETCH(QString, fileName);
        const IniFile file(pathOf(fileName));
        QVERIFY(file.exists());
        auto text = [&file](int key) {
            return file.readString(LanguageTexts::Section, QString::number(key));
        };
        for (int key : TextsEndingInABlank)
            QVERIFY2(endsWithOneBlank(text(key)), qPrintable(QString::number(key)));
        for (int key : TextsBeforeAJoiningBlank)
            QVERIFY2(!endsWithBlank(text(key)), qPrintable(QString::number(key)));
        for (int key : TextsAfterAJoiningBlank)
            QVERIFY2(!startsWithBlank(text(key)), qPrintable(QString::number(key)));
    }

    void greekFileGivesItsCaptions_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("caption");
        QTest::newRow("load hint") << 1 << QStringLiteral("Φόρτωση οντότητας");
        QTest::newRow("new entity hint") << 2 << QStringLiteral("Νέα οντότητα");
        QTest::newRow("add state hint") << 10 << QStringLiteral("Προσθήκη νέας κατάστασης ιδιότητας");
        QTest::newRow("end test hint") << 14 << QStringLiteral("Τέλος Δοκιμής");
        QTest::newRow("entity heading") << 19 << QStringLiteral("Διαχείριση Απλής Οντότητας");
        QTest::newRow("name field") << 22 << QStringLiteral("[Όνομα οντότητας]");
        QTest::newRow("icon prompt")
            << 25 << QStringLiteral("[Εικονίδιο αναπαράστασης - Κάντε κλικ εδώ για επιλογή]");
        QTest::newRow("states heading") << 34 << QStringLiteral("Καταστάσεις Ιδιοτήτων/Οντότητας");
        QTest::newRow("entity menu") << 51 << QStringLiteral("Οντότητα");
        QTest::newRow("simple entity") << 53 << QStringLiteral("Ημιποσοτικές ή ποσοτικές");
        QTest::newRow("load menu") << 56 << QStringLiteral("Φόρτωση...");
        QTest::newRow("save") << 57 << QStringLiteral("Αποθήκευση");
        QTest::newRow("property menu") << 62 << QStringLiteral("Ιδιότητα");
        QTest::newRow("exit") << 61 << QStringLiteral("Έξοδος");
        QTest::newRow("thumbnails") << 75 << QStringLiteral("Μικρογραφίες");
        QTest::newRow("overview preview") << 79 << QStringLiteral("Προεπισκόπηση");
        QTest::newRow("libraries") << 158 << QStringLiteral("Διαχείριση βιβλιοθηκών");
        QTest::newRow("assign") << 159 << QStringLiteral("Ανάθεση");
        QTest::newRow("folder") << 160 << QStringLiteral("Φάκελος...");
        QTest::newRow("icon preview") << 161 << QStringLiteral("Προεπισκόπηση");
        QTest::newRow("import video frames") << 186 << QStringLiteral("Εισαγωγή καρέ βίντεο");
    }
    void greekFileGivesItsCaptions()
    {
        QFETCH(int, key);
        QFETCH(QString, caption);
        LanguageTexts texts;
        QVERIFY(texts.apply(pathOf(QStringLiteral("greek2.txt"))));
        QCOMPARE(texts.text(key), caption);
    }

    // Texts that a label or a question shows as they stand: French labels add ":" after
    // a no-break space, the English question names its buttons in quotes.
    void textsShownAsTheyStand_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("french new library") << "french2.txt" << 168
                                             << QStringLiteral("Nouvelle bibliothèque\u00A0");
        QTest::newRow("french state name") << "french2.txt" << 176
                                            << QStringLiteral("Nom de l'état\u00A0");
        QTest::newRow("english changes warning")
            << "english2.txt" << 179
            << QStringLiteral("The entity has been changed. Do you want to save it as a new entity? "
                              "\"Yes\" saves it under a name of your choice; \"No\" overwrites the "
                              "current file.");
    }
    void textsShownAsTheyStand()
    {
        QFETCH(QString, fileName);
        QFETCH(int, key);
        QFETCH(QString, text);
        LanguageTexts texts;
        QVERIFY(texts.apply(pathOf(fileName)));
        QCOMPARE(texts.text(key), text);
    }
};

QTEST_GUILESS_MAIN(TestLanguageFiles)
#include "TestLanguageFiles.moc"
