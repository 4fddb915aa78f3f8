/*
 * Checks how the editor window picks, switches and remembers its language. Each test fills a
 * program folder with the language files, builds a window on it and compares captions, the checked
 * menu item and the recorded messages with fixed texts. Choices are made by triggering menu items,
 * and their lasting effect is read back from the configuration file in the same folder. The folder
 * must be complete before the window is built, because the window takes its language from it at
 * start.
 */
#include "core/IniFile.h"
#include "model/EntityManager.h"
#include "shell/EntityCommands.h"
#include "shell/IconPanel.h"
#include "shell/LanguageMenu.h"
#include "shell/Tfrmeditor.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/ModellerPortsLock.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

// The standalone editor speaks the desktop's language or the one chosen in its Language
// menu, switches at once and remembers the choice in "ostrel.cfg".
namespace {

// Listed in menu order, since the whole list is compared with the items offered.
const QStringList OwnNames = {"Ελληνικά", "English", "Français", "Português", "Español"};

// The program folder as shipped: the five language files and the editor's catalogues
// of the texts Qt draws.
void stageLanguages(const ProgramFolder &folder)
{
    for (const char *file : {"greek2.txt", "english2.txt", "french2.txt", "Portuguese2.txt",
                             "spanish2.txt"})
        folder.copyFromBuild(QString::fromLatin1(file));
    // The run must set OSTREL_PROGRAM_DIR; an unset variable would make this "/translations".
    const QDir built(qEnvironmentVariable("OSTREL_PROGRAM_DIR") + QStringLiteral("/translations"));
    // QVERIFY leaves by a plain return, so this helper has to stay void. A failure here is
    // recorded, but the calling test goes on.
    QVERIFY(QDir().mkpath(folder.path() + QStringLiteral("translations")));
    for (const QString &name : built.entryList(QDir::Files))
        folder.copyFromBuild(QStringLiteral("translations/") + name);
}

// Gives the text of the first checked item in menu order, or an empty string if none is checked,
// so comparing with a language's name also proves that something is checked.
QString checkedItem(const Tfrmeditor &window)
{
    for (QAction *item : window.languageMenu()->menu()->actions()) {
        if (item->isChecked())
            return item->text();
    }
    return QString();
}

QStringList menuBarTitles(Tfrmeditor &window)
{
    QStringList titles;
    for (QAction *menu : window.menuBar()->actions())
        titles.append(menu->text());
    return titles;
}

// Builds a new IniFile on each call, so the answer comes from the folder and not from an object
// the window holds. Without an entry the result compares equal to an empty string.
QString rememberedLanguage(const ProgramFolder &folder)
{
    return IniFile(folder.path() + QStringLiteral("ostrel.cfg"))
        .readString(QStringLiteral("languages"), QStringLiteral("standalone"));
}

// Asks the translators installed in the application for the text of Qt's own Yes button. Where
// none has a translation, translate() returns the source text "&Yes", which is also what the
// English row expects.
QString qtYes()
{
    return QCoreApplication::translate("QPlatformTheme", "&Yes");
}

} // namespace

// QTest runs each private slot as a test, and a slot ending in _data fills the rows for the slot
// of the same name. Every test has a program folder of its own, so a choice remembered in one does
// not decide the start of another.
class TestLanguageMenu : public QObject
{
    Q_OBJECT

private slots:
    // The tests run on a desktop in the C locale, which speaks English.
    void standaloneOffersTheFiveLanguagesBeforeHelp()
    {
        ProgramFolder folder;
        stageLanguages(folder);
        Editor editor(folder);
        QVERIFY(editor.window.languageMenu());
        QCOMPARE(menuBarTitles(editor.window),
                 (QStringList{"Entity", "Edit", "Property", "Language", "Help"}));
        QStringList offered;
        for (QAction *item : editor.window.languageMenu()->menu()->actions())
            offered.append(item->text());
        QCOMPARE(offered, OwnNames);
        QCOMPARE(checkedItem(editor.window), QStringLiteral("English"));
        // LanguageName holds the English name of the language, while the menu shows the language's
        // own name. The two coincide only here; Greek, for example, is "Greek" against "Ελληνικά".
        QCOMPARE(editor.window.LanguageName, QStringLiteral("English"));
    }

    void modellerModeHasNoLanguageMenu()
    {
        // The modeller link opens a port. Declared first, the lock is destroyed last, after the
        // window has gone.
        const ModellerPortsLock ports;
        ProgramFolder folder;
        stageLanguages(folder);
        // Parameter 3 selects French, as the titles below show.
        Editor editor(folder, {"modeller", "3"});
        QVERIFY(!editor.window.languageMenu());
        QCOMPARE(menuBarTitles(editor.window),
                 (QStringList{"Entité", "Édition", "Propriété", "Aide"}));
    }

    void desktopLanguageAtStart_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("entityMenu"); // text 51 of the file
        QTest::addColumn<QString>("languageMenu"); // text 214 of the file
        QTest::newRow("el_GR") << "el_GR" << "Ελληνικά" << "Οντότητα" << "Γλώσσα";
        QTest::newRow("fr_CA") << "fr_CA" << "Français" << "Entité" << "Langue";
        // The language counts, not the country: Brazil gets the Portuguese file, as Canada gets
        // the French one above. Portuguese and Spanish share "Idioma", so the entity menu is what
        // tells these rows apart.
        QTest::newRow("pt_BR") << "pt_BR" << "Português" << "Entidade" << "Idioma";
        QTest::newRow("es_ES") << "es_ES" << "Español" << "Entidad" << "Idioma";
        // No file exists for German, so English is the fallback.
        QTest::newRow("de_DE") << "de_DE" << "English" << "Entity" << "Language";
    }

    void desktopLanguageAtStart()
    {
        QFETCH(QString, desktop);
        QFETCH(QString, checked);
        QFETCH(QString, entityMenu);
        QFETCH(QString, languageMenu);
        ProgramFolder folder;
        stageLanguages(folder);
        RecordingUserMessages messages;
        // Built without the Editor fixture in order to pass a locale. The recorder is declared
        // before the window, which holds a pointer to it, and so outlives it.
        Tfrmeditor window(EditorStart{folder.path(), {}, {}, {}, QLocale(desktop)}, &messages);
        window.show();
        QCOMPARE(window.controls().N1->title(), entityMenu);
        QCOMPARE(window.languageMenu()->menu()->title(), languageMenu);
        QCOMPARE(checkedItem(window), checked);
        // Nothing is remembered until the user chooses.
        QCOMPARE(rememberedLanguage(folder), QString());
    }

    void choosingSwitchesAtOnce_data()
    {
        QTest::addColumn<QString>("ownName");
        QTest::addColumn<QString>("languageName");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("menus"); // texts 51, 190, 62, 214, 66 of the file
        QTest::addColumn<QString>("save");      // text 57
        QTest::addColumn<QString>("title");     // text 92
        QTest::addColumn<QString>("status");    // text 104
        QTest::addColumn<QString>("folderLine"); // text 96
        QTest::addColumn<QString>("yes");       // Qt's own Yes
        QTest::newRow("Greek") << "Ελληνικά" << "Greek" << "greek2.txt"
                               << QStringList{"Οντότητα", "Επεξεργασία", "Ιδιότητα", "Γλώσσα", "Βοήθεια"}
                               << "Αποθήκευση" << "Διαχείριση Οντοτήτων"
                               << "Επιλέξτε εικόνα από τη λίστα για ανάθεση σε καταστάσεις."
                               << "Φάκελος εικονιδίων " << "&Ναι";
        QTest::newRow("French") << "Français" << "French" << "french2.txt"
                                << QStringList{"Entité", "Édition", "Propriété", "Langue", "Aide"}
                                << "Enregistrer" << "Éditeur d'entités"
                                << "Choisissez une image dans la liste pour l'affecter à des états."
                                << "Dossier des icônes " << "&Oui";
        QTest::newRow("Portuguese") << "Português" << "Portuguese" << "Portuguese2.txt"
                                    << QStringList{"Entidade", "Editar", "Propriedade", "Idioma", "Ajuda"}
                                    << "Guardar" << "Editor de entidades"
                                    << "Escolha uma imagem da lista para a atribuir a estados."
                                    << "Pasta dos ícones " << "&Sim";
        // Save and title read the same as in Portuguese; the menus, status line, folder line and
        // Yes button differ.
        QTest::newRow("Spanish") << "Español" << "Spanish" << "spanish2.txt"
                                 << QStringList{"Entidad", "Edición", "Propiedad", "Idioma", "Ayuda"}
                                 << "Guardar" << "Editor de entidades"
                                 << "Elija una imagen de la lista para asignarla a estados."
                                 << "Carpeta de iconos " << "&Sí";
        QTest::newRow("English") << "English" << "English" << "english2.txt"
                                 << QStringList{"Entity", "Edit", "Property", "Language", "Help"}
                                 << "Save" << "Entity Editor"
                                 << "Choose a picture from the list to assign it to property states."
                                 << "Icon folder " << "&Yes";
    }

    // From another language, with an entity open on the states page and a picture
    // folder listed, so that the status line and the folder line show texts.
    void choosingSwitchesAtOnce()
    {
        QFETCH(QString, ownName);
        QFETCH(QString, languageName);
        QFETCH(QString, file);
        QFETCH(QStringList, menus);
        QFETCH(QString, save);
        QFETCH(QString, title);
        QFETCH(QString, status);
        QFETCH(QString, folderLine);
        QFETCH(QString, yes);
        ProgramFolder folder;
        stageLanguages(folder);
        // The start language always differs from the chosen one: the French row starts in English,
        // the others in French. Without this a switch that did nothing could pass.
        const QByteArray earlier = file == QStringLiteral("french2.txt") ? "english2.txt" : "french2.txt";
        // Written before the window exists, because it is read at start. The [recused] entry is
        // there to show that saving the choice leaves other sections alone.
        folder.write("ostrel.cfg", "[languages]\nstandalone=" + earlier + "\n[recused]\n1=/x/Car.xml\n");
        Editor editor(folder);
        // Confirms that the earlier language was really in use before the switch.
        QCOMPARE(editor.window.LanguageFile, folder.path() + QString::fromLatin1(earlier));
        editor.window.iconPanel()->openFolder(folder.path());
        editor.window.entityCommands()->menuNewPosotikiClick();
        editor.window.entityManager()->Entity->Name = QStringLiteral("Thermo");
        editor.window.rebuildWindowTitle();
        editor.window.btnKatastaseisOntotitasClick();
        // Taken before the switch, to be compared with the tool tip after it.
        const QString folderShown = editor.c().pnlIconPath->toolTip();

        // trigger() runs the connected handlers before it returns, so the checks below need no
        // waiting.
        languageItem(editor.window, ownName)->trigger();
        QCOMPARE(editor.window.LanguageName, languageName);
        QCOMPARE(editor.window.LanguageFile, folder.path() + file);
        QCOMPARE(checkedItem(editor.window), ownName);
        QCOMPARE(menuBarTitles(editor.window), menus);
        QCOMPARE(editor.c().Savemenu->text(), save);
        QCOMPARE(editor.c().btnSave->toolTip(), save);
        // The title keeps naming the entity.
        const QString shownTitle = editor.window.windowTitle();
        QVERIFY2(shownTitle.startsWith(title) && shownTitle.contains(QStringLiteral("Thermo")),
                 qPrintable(shownTitle));
        QCOMPARE(editor.c().StatusBar1->currentMessage(), status);
        // The caption changes; the folder, on the caption's line or the next, stays.
        QCOMPARE(editor.c().pnlIconPath->text().section(u'(', 0, 0).trimmed(), folderLine.trimmed());
        QCOMPARE(editor.c().pnlIconPath->toolTip(), folderShown);
        QCOMPARE(qtYes(), yes);
        // A switch that succeeds and is saved says nothing to the user.
        QCOMPARE(editor.messages.texts, QStringList());

        // Remembered beside the other settings, which stay.
        QCOMPARE(rememberedLanguage(folder), file);
        QCOMPARE(IniFile(folder.path() + "ostrel.cfg").readString("recused", "1"),
                 QStringLiteral("/x/Car.xml"));
    }

    // The choice outlives the window and wins over the desktop's language.
    void rememberedChoiceWinsAtTheNextStart()
    {
        ProgramFolder folder;
        stageLanguages(folder);
        {
            // The scope destroys the first window before the second is built, so the choice can
            // pass between them only through the folder. Both get the Greek locale, which alone
            // would give Greek again.
            RecordingUserMessages messages;
            Tfrmeditor window(EditorStart{folder.path(), {}, {}, {}, QLocale("el_GR")}, &messages);
            window.show();
            QCOMPARE(checkedItem(window), QStringLiteral("Ελληνικά"));
            languageItem(window, QStringLiteral("Español"))->trigger();
        }
        RecordingUserMessages messages;
        Tfrmeditor window(EditorStart{folder.path(), {}, {}, {}, QLocale("el_GR")}, &messages);
        window.show();
        QCOMPARE(checkedItem(window), QStringLiteral("Español"));
        QCOMPARE(window.LanguageName, QStringLiteral("Spanish"));
        QCOMPARE(window.controls().N1->title(), QStringLiteral("Entidad"));
    }

    // A configuration that cannot be written: the language changes all the same, and the
    // user hears, in it, that the choice will not last.
    void choiceThatCannotBeKeptIsSaid()
    {
        ProgramFolder folder;
        stageLanguages(folder);
        // A folder with the configuration's name cannot be opened as a file, even by a user whom
        // permission bits would not stop.
        QVERIFY(QDir().mkpath(folder.path() + QStringLiteral("ostrel.cfg")));
        Editor editor(folder);
        languageItem(editor.window, QStringLiteral("Français"))->trigger();
        QCOMPARE(editor.c().N1->title(), QStringLiteral("Entité"));
        QCOMPARE(editor.messages.texts.size(), 1);
        QVERIFY2(editor.messages.texts.first().startsWith(QStringLiteral(
                     "Le choix de la langue ne peut pas être conservé pour le prochain démarrage\u00A0: ")),
                 qPrintable(editor.messages.texts.first()));
    }

    // A language whose file is gone: the user hears it in the language in use, which
    // stays, checked, and is what the next start finds.
    void languageWithoutItsFileIsSaidAndKeepsTheOne()
    {
        ProgramFolder folder;
        stageLanguages(folder);
        QVERIFY(QFile::remove(folder.path() + QStringLiteral("french2.txt")));
        Editor editor(folder);
        // Spanish is chosen first so that the language in use is neither the English of the start
        // nor the French that fails.
        languageItem(editor.window, QStringLiteral("Español"))->trigger();
        languageItem(editor.window, QStringLiteral("Français"))->trigger();
        QCOMPARE(editor.c().N1->title(), QStringLiteral("Entidad"));
        // Triggering a checkable action checks it before its handler runs, so this holds only if
        // the failed switch gives the mark back to Spanish.
        QCOMPARE(checkedItem(editor.window), QStringLiteral("Español"));
        QCOMPARE(editor.window.LanguageName, QStringLiteral("Spanish"));
        // The whole list is compared: the Spanish choice was silent and the French one gave a
        // single message.
        QCOMPARE(editor.messages.texts,
                 QStringList{"El archivo de idioma " + folder.path()
                             + "french2.txt no se puede leer; el idioma queda como estaba."});
        QCOMPARE(rememberedLanguage(folder), QStringLiteral("spanish2.txt"));
    }
};

QTEST_MAIN(TestLanguageMenu)
#include "TestLanguageMenu.moc"
