/*
 * Checks the language files that ship as data, for the editor and for the video wizard, without
 * changing them. The files are read in three ways: as raw text for encoding, layout and
 * punctuation, through IniFile for what a file itself holds, and through LanguageTexts for what
 * the editor would show, built-in English included. Most tests run once per file or per text, with
 * rows from their _data slot. The key lists at the top say which numbers must be absent and which
 * texts carry blanks, so they have to change together with the files and the code that joins the
 * texts.
 */
#include "capture/wizard/WizardSettings.h"
#include "core/IniFile.h"
#include "core/LanguageTexts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTest>
#include <QUrl>

// The editor's five language files, checked against the way the editor reads them.
namespace {

// The folder comes from a macro that the build must define as a string literal.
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
// The blank before these texts is added in the join, so one of their own would show as two.
const QList<int> TextsAfterAJoiningBlank = {146};

// An empty text counts as having no blank. The check must come first, since front() may not be
// called on an empty string. isSpace also holds for the no-break space, not just the ordinary one.
bool startsWithBlank(const QString &text)
{
    return !text.isEmpty() && text.front().isSpace();
}

// Same rules as startsWithBlank, at the other end.
bool endsWithBlank(const QString &text)
{
    return !text.isEmpty() && text.back().isSpace();
}

// One blank, not two: the join adds none of its own.
bool endsWithOneBlank(const QString &text)
{
    // Looks at the last character, then at the one before it: "Version " passes, "Version" and
    // "Version" with two blanks after it do not. A text that is a single blank passes, as nothing
    // is left once it is chopped.
    return endsWithBlank(text) && !endsWithBlank(text.chopped(1));
}

// Only joins the names; whether the file exists is for the caller to check.
QString pathOf(const QString &fileName)
{
    return LanguageFilesDir.filePath(fileName);
}

// Gives a test one row for each of the editor's files, with the file name as the row's name, so a
// failure shows which language it concerns. The test fetches it as "fileName".
void addLanguageFileRows()
{
    QTest::addColumn<QString>("fileName");
    for (const char *name : {"greek2.txt", "english2.txt", "french2.txt", "Portuguese2.txt",
                             "spanish2.txt"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The same column as addLanguageFileRows, for the wizard's files, so the tests fetch it in the
// same way.
void addWizardFileRows()
{
    QTest::addColumn<QString>("fileName");
    for (const char *name : {"Greek_LNG.ini", "English_LNG.ini", "French_LNG.ini",
                             "Portuguese_LNG.ini", "Spanish_LNG.ini"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The values of every key of the file, as written.
QStringList valuesOf(const QString &fileName)
{
    // Reads the lines itself instead of asking IniFile, because the caller wants the values of all
    // sections and doesn't know their keys. Quotes and outer blanks therefore stay in the values.
    QFile file(pathOf(fileName));
    // A file that can't be opened gives an empty list, which the caller has to tell from a file
    // without faults.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList values;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // Headings are skipped even if they hold an "=". The value is all that follows the first
        // "=", so "1=a=b" gives "a=b".
        if (line.contains(u'=') && !line.startsWith(u'['))
            values.append(line.section(u'=', 1));
    }
    return values;
}

// Named because it looks like an ordinary blank in the source. As a QString it also lets the rows
// below join it to plain literals with "+".
const QString NoBreakSpace(QChar(0x00A0));

} // namespace

// Slots ending in _data fill the rows for the slot of the same name. The tests share no state:
// each opens its files anew, so they can run alone or in any order.
class TestLanguageFiles : public QObject
{
    Q_OBJECT

private slots:
    void isUtf8WithAscendingKeysInOneSection_data() { addLanguageFileRows(); }
    // Reads the file by hand, since IniFile is lenient by design: it accepts other encodings,
    // duplicate keys and lines without "=", which are what this test has to refuse.
    void isUtf8WithAscendingKeysInOneSection()
    {
        QFETCH(QString, fileName);
        QFile file(pathOf(fileName));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QStringDecoder utf8(QStringConverter::Utf8);
        // The decoding takes place when the result is turned into a QString. With "auto" it would
        // be put off, and the check for errors below would come too early.
        const QString text = utf8(file.readAll());
        QVERIFY(!utf8.hasError());

        QStringList lines = text.split(u'\n');
        // Splitting at line ends leaves an empty last item if the text ends with one:
        // "[frmeditor]\n1=a\n" gives the heading, "1=a" and "".
        QCOMPARE(lines.takeLast(), QString()); // the file ends with a line end
        // The comparison is exact, so a file with CR LF line ends fails here: its first line would
        // still carry the CR.
        QCOMPARE(lines.takeFirst(), QStringLiteral("[frmeditor]"));
        // Starting from 0 makes 1 the lowest key allowed.
        int previousKey = 0;
        for (const QString &line : std::as_const(lines)) {
            const QString key = line.section(u'=', 0, 0);
            // An empty line or a second heading has no "=" and fails here, which is how the single
            // section is ensured.
            QVERIFY2(line.contains(u'='), qPrintable(line));
            // Turning the number back into text refuses other spellings: "007" gives "7", and "x"
            // gives "0", neither equal to the key.
            QCOMPARE(QString::number(key.toInt()), key);
            // Strictly greater, so a key can't appear twice. IniFile takes the first of two equal
            // keys, and the second would never be shown.
            QVERIFY2(key.toInt() > previousKey, qPrintable(line));
            previousKey = key.toInt();
        }
        // The keys ascend, so the last is the highest and this one check bounds them all.
        QVERIFY(previousKey <= LanguageTexts::LastKey);
    }

    void holdsEveryKeyTheEditorReads_data() { addLanguageFileRows(); }
    void holdsEveryKeyTheEditorReads()
    {
        QFETCH(QString, fileName);
        LanguageTexts texts;
        QVERIFY(texts.apply(pathOf(fileName)));
        // Walks the whole range of numbers instead of the keys in the file, so that a key left out
        // is noticed too.
        for (int key = LanguageTexts::FirstKey; key <= LanguageTexts::LastKey; ++key) {
            const QString text = texts.text(key);
            // Shown when a check fails, as key and text, for example "106=Version ".
            const QByteArray where = QByteArray::number(key) + '=' + text.toUtf8();
            if (UnreadKeys.contains(key)) {
                // Keys in UnreadKeys must be missing from the file. When the editor starts to read
                // one, it has to leave that list and get a text in all five files.
                QVERIFY2(text == LanguageTexts::Unknown, where);
                continue;
            }
            QVERIFY2(text != LanguageTexts::Unknown, where);
            // A text of nothing but blanks counts as missing.
            QVERIFY2(!text.trimmed().isEmpty(), where);
            // Held by the file itself, not by the English default of a later key.
            const IniFile file(pathOf(fileName));
            // The marker is passed as the default, so a key that the file lacks comes back as the
            // marker. LanguageTexts could not show this, because it fills in its own English text
            // for some keys.
            QVERIFY2(file.readString(LanguageTexts::Section, QString::number(key),
                                     LanguageTexts::Unknown) != LanguageTexts::Unknown,
                     where);
        }
    }

    void joinedTextsCarryTheirBlanks_data() { addLanguageFileRows(); }
    // Some texts are put directly before or after another, so a blank that is missing or doubled
    // would show on screen. The three lists say on which side the blank belongs to the text and on
    // which the join adds it.
    void joinedTextsCarryTheirBlanks()
    {
        QFETCH(QString, fileName);
        const IniFile file(pathOf(fileName));
        QVERIFY(file.exists());
        // Reads from the file itself, without the built-in English texts.
        auto text = [&file](int key) {
            return file.readString(LanguageTexts::Section, QString::number(key));
        };
        // Such a value must stand in quotes in the file. Reading trims an unquoted one, and its
        // blank would be gone by the time it is checked.
        for (int key : TextsEndingInABlank)
            QVERIFY2(endsWithOneBlank(text(key)), qPrintable(QString::number(key)));
        for (int key : TextsBeforeAJoiningBlank)
            QVERIFY2(!endsWithBlank(text(key)), qPrintable(QString::number(key)));
        for (int key : TextsAfterAJoiningBlank)
            QVERIFY2(!startsWithBlank(text(key)), qPrintable(QString::number(key)));
    }

    // Text 148 ends the questions right after a name: French puts a no-break space
    // before its question mark, the others none.
    void questionMarkJoinsTheName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("mark");
        // Greek writes its question mark as a semicolon.
        QTest::newRow("greek2.txt") << "greek2.txt" << ";";
        QTest::newRow("english2.txt") << "english2.txt" << "?";
        QTest::newRow("french2.txt") << "french2.txt" << "\u00A0?";
        QTest::newRow("Portuguese2.txt") << "Portuguese2.txt" << "?";
        QTest::newRow("spanish2.txt") << "spanish2.txt" << "?";
    }
    void questionMarkJoinsTheName()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, mark);
        LanguageTexts texts;
        QVERIFY(texts.apply(pathOf(fileName)));
        // Compared in full, so the French mark must keep its no-break space through reading, and
        // the others must have nothing before theirs.
        QCOMPARE(texts.text(148), mark);
    }

    // French sets a no-break space before : ; ? ! » and after «, so a line never
    // starts with the mark. The lists of characters a name may not hold (they
    // begin with a backslash) name each character alone.
    void frenchPunctuationKeepsToItsWord_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("french2.txt") << "french2.txt";
        QTest::newRow("French_LNG.ini") << "French_LNG.ini";
    }
    void frenchPunctuationKeepsToItsWord()
    {
        QFETCH(QString, fileName);
        const QStringList values = valuesOf(fileName);
        // Without this, a file that could not be read would give no values, and the loop would
        // pass without checking anything.
        QVERIFY(!values.isEmpty());
        // Finds an ordinary blank before one of the marks or after "«". "Nom :" with an ordinary
        // blank is caught; with a no-break space it is not, since the pattern holds only the
        // ordinary one.
        const QRegularExpression breakable(QStringLiteral(" [:;?!»]|« "));
        for (const QString &value : values) {
            // Keeps what stands before the first backslash. The lists of forbidden characters
            // begin there and set blanks between marks such as ":" and "?", which the pattern
            // would otherwise report.
            const QString prose = value.section(u'\\', 0, 0);
            QVERIFY2(!prose.contains(breakable), qPrintable(value));
        }
    }

    // Texts the review corrected, as they must stay.
    void correctedTexts_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        // A short name, to keep the French rows readable.
        const QString nb = NoBreakSpace;
        // Adds one row in the order of the columns above: file, section, key, text. The first
        // parts are plain ASCII; the text is a QString, because it holds accents and Greek letters
        // that Latin-1 would garble.
        const auto row = [](const char *name, const char *file, const char *section,
                            const char *key, const QString &text) {
            QTest::newRow(name) << QString::fromLatin1(file) << QString::fromLatin1(section)
                                << QString::fromLatin1(key) << text;
        };
        // The recovery question quotes its No button, as the changes warning does.
        row("en 204", "english2.txt", "frmeditor", "204",
            "The editor ended unexpectedly while the entity \"%1\" had unsaved changes. A recovery "
            "copy from %2 was kept. Do you want to restore it? (\"No\" deletes the copy.)");
        // In all five languages %1 is the place of the entity's name and %2 that of the copy's
        // date, so a translation must keep both.
        row("el 204", "greek2.txt", "frmeditor", "204",
            "Το πρόγραμμα τερματίστηκε απροσδόκητα ενώ η οντότητα «%1» είχε μη αποθηκευμένες "
            "αλλαγές. Υπάρχει αντίγραφο ανάκτησης με ημερομηνία %2. Να ανακτηθεί; (Με το «Όχι» "
            "το αντίγραφο διαγράφεται.)");
        // French has a no-break space inside both pairs of « » and before the question mark.
        // Neighbouring literals are joined first, and each "+" then has a QString on one side, as
        // it needs.
        row("fr 204", "french2.txt", "frmeditor", "204",
            "L'éditeur s'est arrêté de façon inattendue alors que l'entité «" + nb + "%1" + nb
                + "» avait des modifications non enregistrées. Une copie de récupération du %2 a "
                  "été conservée. Voulez-vous la restaurer" + nb + "? («" + nb + "Non" + nb
                + "» supprime la copie.)");
        row("pt 204", "Portuguese2.txt", "frmeditor", "204",
            "O editor terminou inesperadamente enquanto a entidade «%1» tinha alterações por "
            "guardar. Foi mantida uma cópia de recuperação de %2. Pretende restaurá-la? («Não» "
            "elimina a cópia.)");
        row("es 204", "spanish2.txt", "frmeditor", "204",
            "El editor terminó de forma inesperada mientras la entidad «%1» tenía cambios sin "
            "guardar. Se conservó una copia de recuperación del %2. ¿Desea restaurarla? («No» "
            "elimina la copia.)");
        row("el 205", "greek2.txt", "frmeditor", "205",
            "Δεν ήταν δυνατή η εγγραφή του αντιγράφου ανάκτησης των μη αποθηκευμένων αλλαγών: %1");
        row("fr 205", "french2.txt", "frmeditor", "205",
            "La copie de récupération des modifications non enregistrées n'a pas pu être écrite"
                + nb + ": %1");
        // These phrases name an action and begin in lower case, with an article in French, Spanish
        // and Portuguese and none in English.
        row("fr 202", "french2.txt", "frmeditor", "202", "l'affectation d'image");
        row("es 197", "spanish2.txt", "frmeditor", "197", "la modificación de propiedad");
        row("es 200", "spanish2.txt", "frmeditor", "200", "la modificación de estado de propiedad");
        row("es 203", "spanish2.txt", "frmeditor", "203", "la colocación de imagen en la vista general");
        row("pt 203", "Portuguese2.txt", "frmeditor", "203", "a colocação de imagem na vista geral");
        row("en 203", "english2.txt", "frmeditor", "203", "dropping a picture on the overview");
        row("el Cancel", "greek2.txt", "frmeditor", "113", "Ακύρωση");
        row("en 207", "english2.txt", "frmeditor", "207", "Choose a library to save the entity in.");
        // Pairs of label and pattern, parted by "|". Only the labels are translated; the patterns,
        // such as *.gif, have to stay as they are for the picker to find files.
        row("el 206", "greek2.txt", "frmeditor", "206",
            "Όλες οι εικόνες (*.gif;*.jpg;*.jpeg)|*.gif;*.jpg;*.jpeg|Εικόνες GIF (*.gif)|*.gif|"
            "Εικόνες JPEG (*.jpg)|*.jpg|Εικόνες JPEG (*.jpeg)|*.jpeg");
        // The wizard.
        row("en Label6", "English_LNG.ini", "frmwiz", "Label6", "Frames captured: %x. Video file:");
        row("fr Label6", "French_LNG.ini", "frmwiz", "Label6",
            "Images capturées" + nb + ": %x. Fichier vidéo" + nb + ":");
        row("pt Label6", "Portuguese_LNG.ini", "frmwiz", "Label6",
            "Fotogramas capturados: %x. Ficheiro de vídeo:");
        row("es Label6", "Spanish_LNG.ini", "frmwiz", "Label6",
            "Fotogramas capturados: %x. Archivo de vídeo:");
        // Here %x stands twice, once as the upper limit and once in the example, and each
        // translation has to keep both places.
        row("en Label5", "English_LNG.ini", "frmwiz", "Label5",
            "Enter the seconds to capture (whole numbers from 0 to %x), separated by commas, "
            "without spaces. For example: 1,5,%x");
        row("el Label5", "Greek_LNG.ini", "frmwiz", "Label5",
            "Δώστε τα δευτερόλεπτα (ακέραιοι από 0 έως %x), χωρισμένα με κόμμα χωρίς κενά. Για "
            "παράδειγμα: 1,5,%x");
        // The no-break space goes before the colon only; the list "1,5,%x" is written without
        // blanks, as the text asks of the user.
        row("fr Label5", "French_LNG.ini", "frmwiz", "Label5",
            "Indiquez les secondes à capturer (entiers de 0 à %x), séparées par des virgules sans "
            "espace. Par exemple" + nb + ": 1,5,%x");
        row("pt Label5", "Portuguese_LNG.ini", "frmwiz", "Label5",
            "Indique os segundos a capturar (inteiros de 0 a %x), separados por vírgulas sem "
            "espaços. Por exemplo: 1,5,%x");
        row("es Label5", "Spanish_LNG.ini", "frmwiz", "Label5",
            "Indique los segundos que desea capturar (enteros de 0 a %x), separados por comas sin "
            "espacios. Por ejemplo: 1,5,%x");
        row("fr Label11", "French_LNG.ini", "frmwiz", "Label11",
            "Les images capturées seront enregistrées dans ce dossier" + nb + ":");
        row("es Label11", "Spanish_LNG.ini", "frmwiz", "Label11",
            "Los fotogramas capturados se guardarán en esta carpeta");
        row("pt Label8", "Portuguese_LNG.ini", "frmwiz", "Label8",
            "Clique no botão abaixo durante a reprodução para copiar o fotograma mostrado");
        row("es Label8", "Spanish_LNG.ini", "frmwiz", "Label8",
            "Haga clic en el botón de abajo durante la reproducción para copiar el fotograma "
            "mostrado");
        row("pt Check1", "Portuguese_LNG.ini", "frmwiz", "Check1",
            "Abrir a pasta dos fotogramas capturados");
        row("es Check1", "Spanish_LNG.ini", "frmwiz", "Check1",
            "Abrir la carpeta de fotogramas capturados");
        row("el Option1", "Greek_LNG.ini", "frmwiz", "Option1", "Δευτ.:");
        row("fr Option2", "French_LNG.ini", "frmwiz", "Option2", "Intervalle" + nb + ":");
        row("pt Option2", "Portuguese_LNG.ini", "frmwiz", "Option2", "Intervalo:");
        row("es Option2", "Spanish_LNG.ini", "frmwiz", "Option2", "Intervalo:");
        row("el Cmdcancel", "Greek_LNG.ini", "frmwiz", "Cmdcancel", "Ακύρωση");
        row("en Label15", "English_LNG.ini", "frmwiz", "Label15",
            "Enter the number of frames to split the video file into");
        // The section matters from here on: the wizard's files use the same key names in several
        // of them, such as Label4 in both "options" and "Form1".
        row("pt options Label3", "Portuguese_LNG.ini", "options", "Label3",
            "Ficheiro leve/baixa qualidade");
        row("el options Label3", "Greek_LNG.ini", "options", "Label3", "Μικρό αρχείο/κακή ποιότητα");
        row("el options Label4", "Greek_LNG.ini", "options", "Label4", "Μεγάλο αρχείο/καλή ποιότητα");
        row("el options OK", "Greek_LNG.ini", "options", "Command1", "OK");
        row("el options Cancel", "Greek_LNG.ini", "options", "Command2", "Ακύρωση");
        // The "%x" comes last, after the colon, so the number follows the caption directly.
        row("fr options Label2", "French_LNG.ini", "options", "Label2",
            "Qualité JPEG des images capturées (1 - 100)" + nb + ": %x");
        row("el Form1 Label4", "Greek_LNG.ini", "Form1", "Label4",
            "Τα δευτερόλεπτα που δώσατε δεν είναι σωστά. Χωρίστε τα με κόμμα, χωρίς κενά.");
        row("en Form1 Label4", "English_LNG.ini", "Form1", "Label4",
            "The seconds you entered are not valid. Separate them with commas, without spaces.");
        row("el Form1 OK", "Greek_LNG.ini", "Form1", "Command1", "OK");
        row("en Form1 Label6", "English_LNG.ini", "Form1", "Label6",
            "Please insert another step. The step can't be 0.");
        row("en Form1 Label10", "English_LNG.ini", "Form1", "Label10",
            "The number of frames you want to split the video into is too large.");
        row("en Form1 Label12", "English_LNG.ini", "Form1", "Label12",
            "The video file that you selected is not valid. Please select another one");
        row("en Form1 Label14", "English_LNG.ini", "Form1", "Label14",
            "The second you entered is after the end of the video");
        row("en Form1 Label16", "English_LNG.ini", "Form1", "Label16",
            "This folder cannot be created. Please select another one.");
    }
    // Reads with IniFile, since the rows name sections other than the editor's, and since a
    // built-in English text must not stand in for one missing from the file.
    void correctedTexts()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, text);
        const IniFile file(pathOf(fileName));
        // Makes a missing file fail as such, rather than as a wrong text.
        QVERIFY(file.exists());
        QCOMPARE(file.readString(section, key), text);
    }

    // The logo's tooltip names the page it opens.
    void logoTooltipNamesItsPage_data() { addWizardFileRows(); }
    void logoTooltipNamesItsPage()
    {
        QFETCH(QString, fileName);
        // Only the host is looked for, so the tooltip may leave out the scheme and the path.
        const QString host = QUrl(QString::fromLatin1(WizardSettings::MakerWebAddress)).host();
        // Every text contains the empty string, so with an empty host the check below would pass
        // for any tooltip.
        QVERIFY(!host.isEmpty());
        const IniFile file(pathOf(fileName));
        QVERIFY(file.readString(QStringLiteral("frmwiz"), QStringLiteral("Image5_tooltiptext"))
                    .contains(host));
    }

    // The wizard's texts that no control shows are in every file; the type template
    // has its place for the type's name.
    void wizardFilesHoldTheDialogTexts_data() { addWizardFileRows(); }
    void wizardFilesHoldTheDialogTexts()
    {
        QFETCH(QString, fileName);
        const IniFile file(pathOf(fileName));
        for (const char *key : {"ErrorTitle", "VideoTypeFilter", "VideoFilesFilter",
                                "AllFilesFilter", "FolderPickerTitle"}) {
            // Trimmed first, so a value made of blanks counts as missing. The key is the message,
            // since one row checks several.
            QVERIFY2(!file.readString(QStringLiteral("frmwiz"), QLatin1String(key)).trimmed().isEmpty(),
                     key);
        }
        // The type's name takes the place of %x; without it, the name would have nowhere to go.
        QVERIFY(file.readString(QStringLiteral("frmwiz"), QStringLiteral("VideoTypeFilter"))
                    .contains(QStringLiteral("%x")));
    }

    // Ties numbers to meanings: a text moved to a neighbouring key would still pass the tests of
    // layout and completeness, but not this one.
    void greekFileGivesItsCaptions_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("caption");
        QTest::newRow("load hint") << 1 << QStringLiteral("Φόρτωση οντότητας");
        QTest::newRow("new entity hint") << 2 << QStringLiteral("Νέα οντότητα");
        QTest::newRow("add state hint") << 10 << QStringLiteral("Προσθήκη νέας κατάστασης ιδιότητας");
        QTest::newRow("end test hint") << 14 << QStringLiteral("Τέλος Δοκιμής");
        QTest::newRow("entity heading") << 19 << QStringLiteral("Διαχείριση Απλής Οντότητας");
        // The brackets belong to the text. They can't be taken for a heading, as the line begins
        // with the key.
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
        // The same words as key 79, but a key of its own, so both have to be filled.
        QTest::newRow("icon preview") << 161 << QStringLiteral("Προεπισκόπηση");
        QTest::newRow("import video frames") << 186 << QStringLiteral("Εισαγωγή καρέ βίντεο");
    }
    void greekFileGivesItsCaptions()
    {
        QFETCH(int, key);
        QFETCH(QString, caption);
        LanguageTexts texts;
        // Goes through LanguageTexts, so the caption is checked as the editor gets it, after
        // decoding, trimming and unquoting.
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
        // This text and the next end in a no-break space. The comparison includes it, so losing it
        // in the file or in reading fails the row, and so does an ordinary blank in its place.
        QTest::newRow("french new library") << "french2.txt" << 168
                                             << QStringLiteral("Nouvelle bibliothèque\u00A0");
        QTest::newRow("french state name") << "french2.txt" << 176
                                            << QStringLiteral("Nom de l'état\u00A0");
        // The inner quotes stay, because reading takes off only a pair that encloses the whole
        // value, and this one begins with "The".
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

// Needs no display: the tests use a core application only. The .moc file is included below because
// the class with Q_OBJECT is declared in this source file, not in a header.
QTEST_GUILESS_MAIN(TestLanguageFiles)
#include "TestLanguageFiles.moc"
