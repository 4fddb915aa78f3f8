/*
 * Checks that Qt's own dialog and menu texts follow the editor's language file.
 * StandardDialogTranslations is built with the program folder and told the language file through
 * follow(); the tests then look texts up with QCoreApplication::translate(), as Qt's dialogs do.
 * Translators belong to the application and not to one test, so each test relies on the object's
 * destruction to put the English texts back.
 */
#include "shell/StandardDialogTranslations.h"

#include <QCoreApplication>
#include <QTest>

namespace {

// Needs OSTREL_PROGRAM_DIR in the environment. The slash is added here because callers append file
// names directly.
QString programFolder()
{
    return qEnvironmentVariable("OSTREL_PROGRAM_DIR") + u'/';
}

// Asks the application and not the object under test, so the result shows what a dialog's button
// would say at this moment.
QString yes()
{
    return QCoreApplication::translate("QPlatformTheme", "&Yes");
}

QString no()
{
    return QCoreApplication::translate("QPlatformTheme", "&No");
}

} // namespace

class TestStandardDialogTranslations : public QObject
{
    Q_OBJECT

private slots:
    void buttonsFollowTheLanguageFile_data()
    {
        QTest::addColumn<QString>("languageFile");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::addColumn<QString>("cancel");

        QTest::newRow("Greek") << "greek2.txt" << "&Ναι" << "Ό&χι" << "Ακύρωση";
        // The English words are the source texts themselves, which translate() returns when no
        // translation is found.
        QTest::newRow("English") << "english2.txt" << "&Yes" << "&No" << "Cancel";
        QTest::newRow("French") << "french2.txt" << "&Oui" << "&Non" << "Annuler";
        QTest::newRow("Portuguese") << "Portuguese2.txt" << "&Sim" << "&Não" << "Cancelar";
        // The Spanish No equals the English one, so in this row it is Yes and Cancel that show the
        // change.
        QTest::newRow("Spanish") << "spanish2.txt" << "&Sí" << "&No" << "Cancelar";
        // The language is found from the file's name without regard to case.
        QTest::newRow("case of the name") << "GREEK2.TXT" << "&Ναι" << "Ό&χι" << "Ακύρωση";
        // The name has to match as a whole: one that merely contains "greek" leaves the texts in
        // English.
        QTest::newRow("a file of another name") << "mygreek.txt" << "&Yes" << "&No" << "Cancel";
    }

    void buttonsFollowTheLanguageFile()
    {
        QFETCH(QString, languageFile);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        QFETCH(QString, cancel);
        StandardDialogTranslations translations(programFolder());
        translations.follow(programFolder() + languageFile);
        // The leading :: is needed because the local variables fetched above hide the functions of
        // the same name.
        QCOMPARE(::yes(), yes);
        QCOMPARE(::no(), no);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    }

    // The words of the file dialogs and the text fields' menu as the editor says them:
    // the Type column's folders in every language, European Portuguese, the Greek
    // Redo apart from Cut.
    void dialogTextsSpeakTheEditorsWords_data()
    {
        QTest::addColumn<QString>("languageFile");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        // Qt tells equal source texts apart by this comment, so a lookup without the right one can
        // miss the translation.
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("text");
        const QString icons = QStringLiteral("QAbstractFileIconProvider");
        // The comment that belongs to "Folder" in the icon provider's context; the "Drive" row has
        // none.
        const QString otherPlatforms = QStringLiteral("All other platforms");
        QTest::newRow("Greek folder") << "greek2.txt" << icons << "Folder" << otherPlatforms << "Φάκελος";
        QTest::newRow("Greek drive") << "greek2.txt" << icons << "Drive" << "" << "Μονάδα δίσκου";
        QTest::newRow("French folder") << "french2.txt" << icons << "Folder" << otherPlatforms << "Dossier";
        QTest::newRow("French save") << "french2.txt" << "QFileDialog" << "&Save" << "" << "&Enregistrer";
        QTest::newRow("Spanish folder") << "spanish2.txt" << icons << "Folder" << otherPlatforms << "Carpeta";
        QTest::newRow("Portuguese folder")
            << "Portuguese2.txt" << icons << "Folder" << otherPlatforms << "Pasta";
        QTest::newRow("Portuguese file name")
            << "Portuguese2.txt" << "QFileDialog" << "File &name:" << "" << "&Nome do ficheiro:";
        QTest::newRow("Portuguese save") << "Portuguese2.txt" << "QFileDialog" << "&Save" << "" << "&Guardar";
        QTest::newRow("Portuguese delete") << "Portuguese2.txt" << "QFileDialog" << "&Delete" << "" << "&Eliminar";
        QTest::newRow("Portuguese cancel") << "Portuguese2.txt" << "QPlatformTheme" << "Cancel" << "" << "Cancelar";
        // Redo and Cut stand in the same menu, so they need different mnemonics: π here and κ in
        // the next row.
        QTest::newRow("Greek redo") << "greek2.txt" << "QLineEdit" << "&Redo" << "" << "Ε&πανάληψη";
        QTest::newRow("Greek cut") << "greek2.txt" << "QLineEdit" << "Cu&t" << "" << "Απο&κοπή";
        QTest::newRow("English folder") << "english2.txt" << icons << "Folder" << otherPlatforms << "Folder";
    }

    void dialogTextsSpeakTheEditorsWords()
    {
        QFETCH(QString, languageFile);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, comment);
        QFETCH(QString, text);
        StandardDialogTranslations translations(programFolder());
        translations.follow(programFolder() + languageFile);
        // An empty column is passed as a null pointer, the default by which translate() takes a
        // text without a comment. The temporaries behind qPrintable() live until the end of the
        // whole expression, so the pointers stay valid for the call.
        QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(source),
                                             comment.isEmpty() ? nullptr : qPrintable(comment)),
                 text);
    }

    // One object goes through three languages, so each follow() has to take the place of the one
    // before. A catalogue left over from Greek or French would show in the next comparison.
    void aChangeOfLanguageSwitchesThem()
    {
        StandardDialogTranslations translations(programFolder());
        translations.follow(programFolder() + "greek2.txt");
        QCOMPARE(yes(), QStringLiteral("&Ναι"));
        translations.follow(programFolder() + "french2.txt");
        QCOMPARE(yes(), QStringLiteral("&Oui"));
        translations.follow(programFolder() + "english2.txt");
        QCOMPARE(yes(), QStringLiteral("&Yes"));
        // English needs no catalogue, so after the change back the path is empty and not that of
        // the last language used.
        QVERIFY(translations.catalogue().isEmpty());
    }

    // The path is compared in full, so a Greek catalogue found in Qt's own translations folder
    // would not pass.
    void greekComesFromTheProgramFolder()
    {
        StandardDialogTranslations translations(programFolder());
        translations.follow(programFolder() + "greek2.txt");
        QCOMPARE(translations.catalogue(), programFolder() + "translations/qtbase_el.qm");
    }

    // Besides the folder, this fixes the variant: the catalogue is the one for pt_PT, not a
    // general Portuguese one.
    void portugueseComesFromTheProgramFolder()
    {
        StandardDialogTranslations translations(programFolder());
        translations.follow(programFolder() + "Portuguese2.txt");
        QCOMPARE(translations.catalogue(), programFolder() + "translations/qtbase_pt_PT.qm");
    }

    // The inner block destroys the object while the application lives on. Afterwards both a button
    // and the folder text, which is looked up with a comment, have to be English again.
    void endsWithTheEditor()
    {
        {
            StandardDialogTranslations translations(programFolder());
            translations.follow(programFolder() + "spanish2.txt");
            QCOMPARE(yes(), QStringLiteral("&Sí"));
        }
        QCOMPARE(yes(), QStringLiteral("&Yes"));
        QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder",
                                             "All other platforms"),
                 QStringLiteral("Folder"));
    }
};

QTEST_GUILESS_MAIN(TestStandardDialogTranslations)
#include "TestStandardDialogTranslations.moc"
