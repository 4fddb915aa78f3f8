/*
 * Checks how the command line, ostrel.cfg and the desktop's locale together decide the editor's
 * mode, language and file to open. StartChoice::fromCommandLine() is given all of these as
 * arguments, so the tests need no window: they write a configuration into a temporary folder, call
 * it and compare the fields. A first parameter beginning with "--" means options for a standalone
 * editor, anything else means modeller mode. Separate tests cover the parsing of options, the
 * writing of the chosen language and the window's title.
 */
#include "core/IniFile.h"
#include "shell/CommandLineOptions.h"
#include "shell/EditorConfig.h"
#include "shell/StartChoice.h"
#include "shell/WindowTitle.h"
#include "tests/support/FileContent.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A fixed locale for the tests that aren't about the desktop's language, so their results don't
// vary with the machine they run on.
const QLocale EnglishDesktop(QStringLiteral("en_US"));

} // namespace

class TestStartChoice : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<QByteArray>("config"); // empty: no ostrel.cfg
        QTest::addColumn<bool>("modellerMode");
        // Whether the first parameter is the word modeller. It is kept apart from modellerMode,
        // which any first parameter without "--" turns on.
        QTest::addColumn<bool>("modellerLogLine");
        QTest::addColumn<QString>("languageFile"); // relative to the program folder
        QTest::addColumn<QString>("languageName");

        // The spaces around the name are deliberate: the rows that use `def` expect "french2.txt"
        // without them.
        const QByteArray def("[languages]\ndef=  french2.txt \n");
        // The configuration names French under def, yet the result is English: that key counts in
        // modeller mode only.
        QTest::newRow("standalone") << QStringList() << def << false << false << "english2.txt" << "English";
        // The second parameter picks the language by number: 1 Greek, 2 English, 3 French, 4
        // Portuguese, 5 Spanish.
        QTest::newRow("modeller 1") << QStringList{"modeller", "1"} << QByteArray() << true << true << "greek2.txt" << "Greek";
        QTest::newRow("modeller 2") << QStringList{"modeller", "2"} << QByteArray() << true << true << "english2.txt" << "English";
        QTest::newRow("modeller 3") << QStringList{"modeller", "3"} << QByteArray() << true << true << "french2.txt" << "French";
        QTest::newRow("modeller 4") << QStringList{"modeller", "4"} << QByteArray() << true << true << "Portuguese2.txt" << "Portuguese";
        QTest::newRow("modeller 5") << QStringList{"modeller", "5"} << QByteArray() << true << true << "spanish2.txt" << "Spanish";
        // A number outside 1 to 5 gives neither a file nor a name. The French file under def
        // doesn't step in, because a second parameter was given.
        QTest::newRow("modeller 9: no language") << QStringList{"modeller", "9"} << def << true << true << "" << "";
        // Without a number the file comes from def but the name stays English, so the two fields
        // can differ. Code that needs the language of the file can't go by languageName here.
        QTest::newRow("modeller alone, def") << QStringList{"modeller"} << def << true << true << "french2.txt" << "English";
        QTest::newRow("modeller alone, no def") << QStringList{"modeller"} << QByteArray("[languages]\n") << true << true << "english2.txt" << "English";
        QTest::newRow("modeller alone, no cfg") << QStringList{"modeller"} << QByteArray() << true << true << "english2.txt" << "English";
        // An empty second parameter counts as none, so this gives the same result as modeller
        // alone.
        QTest::newRow("empty second") << QStringList{"modeller", ""} << def << true << true << "french2.txt" << "English";
        // The word is recognised in any mixture of cases, unlike the options, where "--HELP" is
        // unknown.
        QTest::newRow("case of modeller") << QStringList{"MoDeLLeR", "2"} << QByteArray() << true << true << "english2.txt" << "English";
        // Another first word still starts modeller mode and the number after it still counts; only
        // firstParameterIsModeller is false.
        QTest::newRow("other first") << QStringList{"x", "1"} << QByteArray() << true << false << "greek2.txt" << "Greek";
        QTest::newRow("extra parameters") << QStringList{"modeller", "3", "z"} << QByteArray() << true << true << "french2.txt" << "French";
        // A first parameter beginning with "--" is an option of the standalone editor.
        QTest::newRow("--open") << QStringList{"--open", "/x/Car.mof"} << def << false << false << "english2.txt" << "English";
        QTest::newRow("--open, no file") << QStringList{"--open"} << def << false << false << "english2.txt" << "English";
        QTest::newRow("--version") << QStringList{"--version"} << def << false << false << "english2.txt" << "English";
        // The two dashes decide before the word is looked at, so this is no modeller mode and the
        // 1 chooses no language. That the option is unknown is left to CommandLineOptions to
        // report.
        QTest::newRow("unknown option") << QStringList{"--modeller", "1"} << def << false << false << "english2.txt" << "English";
        QTest::newRow("single dash is a parameter") << QStringList{"-open", "1"} << def << true << false << "greek2.txt" << "Greek";
    }

    void commandLine()
    {
        QFETCH(QStringList, parameters);
        QFETCH(QByteArray, config);
        QFETCH(bool, modellerMode);
        QFETCH(bool, modellerLogLine);
        QFETCH(QString, languageFile);
        QFETCH(QString, languageName);

        QTemporaryDir dir;
        const QString folder = dir.path() + u'/';
        // With an empty column no file is written, and IniFile is given the path of a file that
        // doesn't exist. Otherwise the QFile goes out of scope at the end of the block, which
        // closes it and puts its content on disk before IniFile reads it.
        if (!config.isEmpty()) {
            QFile file(folder + "ostrel.cfg");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(config);
        }
        const StartChoice choice = StartChoice::fromCommandLine(
            parameters, folder, IniFile(folder + "ostrel.cfg"), EnglishDesktop);
        QCOMPARE(choice.modellerMode, modellerMode);
        QCOMPARE(choice.firstParameterIsModeller, modellerLogLine);
        // The folder holds no language files, so the choice is made from names alone. When no
        // language is chosen the path is empty, and not the bare folder.
        QCOMPARE(choice.languageFile, languageFile.isEmpty() ? QString() : folder + languageFile);
        QCOMPARE(choice.languageName, languageName);
    }

    // Standalone, the desktop's language unless the user chose one in the Language
    // menu; modeller mode takes neither.
    void languageOfTheDesktop_data()
    {
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QByteArray>("config"); // empty: no ostrel.cfg
        QTest::addColumn<QString>("languageFile");
        QTest::addColumn<QString>("languageName");

        const QStringList standalone;
        const QByteArray none;
        QTest::newRow("el_GR") << standalone << "el_GR" << none << "greek2.txt" << "Greek";
        QTest::newRow("en_US") << standalone << "en_US" << none << "english2.txt" << "English";
        QTest::newRow("fr_FR") << standalone << "fr_FR" << none << "french2.txt" << "French";
        // The language part of the locale decides and the country doesn't: fr_CA gives French as
        // fr_FR does, and pt_BR gives the same file as pt_PT.
        QTest::newRow("fr_CA") << standalone << "fr_CA" << none << "french2.txt" << "French";
        QTest::newRow("pt_PT") << standalone << "pt_PT" << none << "Portuguese2.txt" << "Portuguese";
        QTest::newRow("pt_BR") << standalone << "pt_BR" << none << "Portuguese2.txt" << "Portuguese";
        QTest::newRow("es_ES") << standalone << "es_ES" << none << "spanish2.txt" << "Spanish";
        // A desktop language without a language file falls back to English, as does the C locale.
        QTest::newRow("de_DE") << standalone << "de_DE" << none << "english2.txt" << "English";
        QTest::newRow("C") << standalone << "C" << none << "english2.txt" << "English";
        // With --open the editor is standalone, so the desktop's language counts here too.
        QTest::newRow("--open, el_GR") << QStringList{"--open", "/x/Car.mof"} << "el_GR" << none << "greek2.txt" << "Greek";

        // An earlier version's file: its keys choose nothing here.
        const QByteArray older("[languages]\ndef=french2.txt\n1=greek2.txt\n[recused]\n1=/x/Car.xml\n");
        // The file names both French and Greek under other keys. This row alone couldn't show that
        // they are ignored, since the desktop is Greek as well; the next one, with a German
        // desktop, expects English.
        QTest::newRow("older file, el_GR") << standalone << "el_GR" << older << "greek2.txt" << "Greek";
        QTest::newRow("older file, de_DE") << standalone << "de_DE" << older << "english2.txt" << "English";

        const QByteArray french("[languages]\nstandalone=french2.txt\n");
        // The choice under standalone goes before the desktop's language, whether that has a
        // language file, as here, or not, as in the next row.
        QTest::newRow("chosen French, el_GR") << standalone << "el_GR" << french << "french2.txt" << "French";
        QTest::newRow("chosen French, de_DE") << standalone << "de_DE" << french << "french2.txt" << "French";
        QTest::newRow("chosen English, es_ES") << standalone << "es_ES" << QByteArray("[languages]\nstandalone=english2.txt\n") << "english2.txt" << "English";
        // The name is matched without regard to case, but the result carries the usual spelling
        // and not the one in the configuration. That matters where file names are case sensitive.
        QTest::newRow("chosen, case of the name") << standalone << "en_US" << QByteArray("[languages]\nstandalone=PORTUGUESE2.TXT\n") << "Portuguese2.txt" << "Portuguese";
        QTest::newRow("--open, chosen French") << QStringList{"--open"} << "el_GR" << french << "french2.txt" << "French";
        // Only the five files are taken.
        QTest::newRow("chosen other file") << standalone << "es_ES" << QByteArray("[languages]\nstandalone=../greek2.txt\n") << "spanish2.txt" << "Spanish";
        // An empty value is the same as no choice: the desktop's language decides, not English.
        QTest::newRow("chosen nothing") << standalone << "el_GR" << QByteArray("[languages]\nstandalone=\n") << "greek2.txt" << "Greek";

        // Three languages compete here, and the number wins over both the Greek desktop and the
        // Spanish choice.
        QTest::newRow("modeller 3, el_GR, chosen Spanish") << QStringList{"modeller", "3"} << "el_GR" << QByteArray("[languages]\nstandalone=spanish2.txt\n") << "french2.txt" << "French";
        // With neither a number nor def, modeller mode falls back to English and still leaves the
        // desktop and the user's choice aside.
        QTest::newRow("modeller alone, el_GR, chosen Spanish") << QStringList{"modeller"} << "el_GR" << QByteArray("[languages]\nstandalone=spanish2.txt\n") << "english2.txt" << "English";
        QTest::newRow("modeller 9, el_GR") << QStringList{"modeller", "9"} << "el_GR" << none << "" << "";
    }

    // The same steps as in commandLine(), except that the locale comes from the row. Mode and log
    // flag aren't compared again.
    void languageOfTheDesktop()
    {
        QFETCH(QStringList, parameters);
        QFETCH(QString, desktop);
        QFETCH(QByteArray, config);
        QFETCH(QString, languageFile);
        QFETCH(QString, languageName);

        QTemporaryDir dir;
        const QString folder = dir.path() + u'/';
        if (!config.isEmpty()) {
            QFile file(folder + "ostrel.cfg");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(config);
        }
        const StartChoice choice = StartChoice::fromCommandLine(
            parameters, folder, IniFile(folder + "ostrel.cfg"), QLocale(desktop));
        QCOMPARE(choice.languageFile, languageFile.isEmpty() ? QString() : folder + languageFile);
        QCOMPARE(choice.languageName, languageName);
    }

    // The choice goes into the file of an earlier version beside its other settings,
    // which stay as they were, and the next start reads it back.
    void chosenLanguageIsWrittenAndReadBack()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + u'/';
        const QString path = folder + "ostrel.cfg";
        {
            // The block closes the file, so that its content is on disk before IniFile opens the
            // same path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[languages]\ndef=french2.txt\n1=greek2.txt\n[recused]\n1=/x/Car.xml\n"
                       "[recovery]\ninterval=30\n");
        }
        IniFile config(path);
        // The file is read again while `config` is still alive, so the write has to reach the disk
        // within this call and can't wait for the destructor.
        QVERIFY(EditorConfig::rememberStandaloneLanguageFile(config, "greek2.txt"));
        // The whole content is compared, which fixes the place as well: the new key goes to the
        // end of its own section, before [recused], and the order of the other lines stays.
        QCOMPARE(contentOf(path),
                 QByteArray("[languages]\ndef=french2.txt\n1=greek2.txt\nstandalone=greek2.txt\n"
                            "[recused]\n1=/x/Car.xml\n[recovery]\ninterval=30\n"));
        // A new IniFile is built from the path, so the choice is read from disk as at a real start
        // and not from the object that wrote it.
        StartChoice choice = StartChoice::fromCommandLine({}, folder, IniFile(path), EnglishDesktop);
        QCOMPARE(choice.languageFile, folder + "greek2.txt");
        QCOMPARE(choice.languageName, QStringLiteral("Greek"));

        // A later choice takes the place of the earlier one.
        IniFile again(path);
        QVERIFY(EditorConfig::rememberStandaloneLanguageFile(again, "spanish2.txt"));
        // The value is replaced where it stands. A second standalone line would fail this
        // comparison.
        QCOMPARE(contentOf(path),
                 QByteArray("[languages]\ndef=french2.txt\n1=greek2.txt\nstandalone=spanish2.txt\n"
                            "[recused]\n1=/x/Car.xml\n[recovery]\ninterval=30\n"));
        choice = StartChoice::fromCommandLine({}, folder, IniFile(path), EnglishDesktop);
        QCOMPARE(choice.languageFile, folder + "spanish2.txt");
        // The other keys read as before.
        const IniFile reread(path);
        // Reads the neighbouring keys through their usual readers, so they are shown to be still
        // usable and not just present as text.
        QCOMPARE(EditorConfig::defaultLanguageFile(reread), QStringLiteral("french2.txt"));
        QCOMPARE(EditorConfig::recoveryIntervalSeconds(reread), 30);
        QCOMPARE(reread.readString("recused", "1"), QStringLiteral("/x/Car.xml"));
    }

    void fileToOpen_data()
    {
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<QString>("fileToOpen");

        QTest::newRow("standalone") << QStringList() << "";
        QTest::newRow("--open FILE") << QStringList{"--open", "/x/Car.mof"} << "/x/Car.mof";
        // The path may follow the option after "=" or as the next parameter, with the same result.
        QTest::newRow("--open=FILE") << QStringList{"--open=/x/Car.xml"} << "/x/Car.xml";
        QTest::newRow("--open") << QStringList{"--open"} << "";
        // In modeller mode a path as the second parameter isn't taken as a file to open.
        QTest::newRow("modeller") << QStringList{"modeller", "/x/Car.mof"} << "";
    }

    void fileToOpen()
    {
        QFETCH(QStringList, parameters);
        QFETCH(QString, fileToOpen);
        QTemporaryDir dir;
        const QString folder = dir.path() + u'/';
        // No configuration is written in this test, so the command line alone decides. The paths
        // in the rows needn't exist.
        const StartChoice choice = StartChoice::fromCommandLine(
            parameters, folder, IniFile(folder + "ostrel.cfg"), EnglishDesktop);
        QCOMPARE(choice.fileToOpen, fileToOpen);
    }

    // The name is resolved against the folder the process was started in, so the path still leads
    // to the same file if the current folder changes later.
    void relativeFileToOpenIsMadeAbsolute()
    {
        const CommandLineOptions options = CommandLineOptions::parse({"--open", "Car.xml"});
        QCOMPARE(options.fileToOpen, QDir::current().absoluteFilePath("Car.xml"));
    }

    void options_data()
    {
        QTest::addColumn<QStringList>("parameters");
        // The enum goes through the table as an int, which QTest can store and print without
        // knowing the type.
        QTest::addColumn<int>("request");
        QTest::addColumn<QString>("error");

        using R = CommandLineOptions::Request;
        QTest::newRow("--help") << QStringList{"--help"} << int(R::Help) << "";
        QTest::newRow("--version") << QStringList{"--version"} << int(R::Version) << "";
        QTest::newRow("--open FILE") << QStringList{"--open", "/a.xml"} << int(R::Edit) << "";
        // Opening without a file is accepted as an ordinary start, so it carries no error text.
        QTest::newRow("--open") << QStringList{"--open"} << int(R::Edit) << "";
        // Here the second path is one too many for --open, while in the next row the "=" has
        // already supplied the file, so the message speaks of further parameters.
        QTest::newRow("--open two files") << QStringList{"--open", "/a", "/b"} << int(R::Invalid) << "--open takes one file";
        QTest::newRow("--open=FILE more") << QStringList{"--open=/a", "/b"} << int(R::Invalid) << "--open takes no further parameters";
        QTest::newRow("--version more") << QStringList{"--version", "1"} << int(R::Invalid) << "--version takes no further parameters";
        QTest::newRow("unknown") << QStringList{"--language", "1"} << int(R::Invalid) << "unknown option --language";
        // Options are matched exactly, and the message repeats the word as it was typed.
        QTest::newRow("case matters") << QStringList{"--HELP"} << int(R::Invalid) << "unknown option --HELP";
    }

    void options()
    {
        QFETCH(QStringList, parameters);
        QFETCH(int, request);
        QFETCH(QString, error);
        // parse() is meant for parameters that areOptions() accepts, so each row is checked for
        // that first.
        QVERIFY(CommandLineOptions::areOptions(parameters));
        const CommandLineOptions options = CommandLineOptions::parse(parameters);
        QCOMPARE(int(options.request), request);
        QCOMPARE(options.error, error);
    }

    void onlyADoubleDashFirstMakesOptions_data()
    {
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<bool>("options");
        QTest::newRow("none") << QStringList() << false;
        QTest::newRow("modeller") << QStringList{"modeller", "1"} << false;
        QTest::newRow("single dash") << QStringList{"-h"} << false;
        // Only the first parameter is looked at, so after modeller even a known option is an
        // ordinary parameter.
        QTest::newRow("option second") << QStringList{"modeller", "--help"} << false;
        QTest::newRow("double dash") << QStringList{"--help"} << true;
    }

    void onlyADoubleDashFirstMakesOptions()
    {
        QFETCH(QStringList, parameters);
        QFETCH(bool, options);
        QCOMPARE(CommandLineOptions::areOptions(parameters), options);
    }

    void windowTitle_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected");

        // The [*] is Qt's placeholder in a window title: it shows as a mark while the window is
        // modified and as nothing otherwise. It has to stay in the text for setWindowModified() to
        // work.
        QTest::newRow("with file") << "Car" << "/lib/Car.xml" << "Editor - <Car>[*] (/lib/Car.xml)";
        QTest::newRow("without file") << "Car" << "" << "Editor - <Car>[*] (new)";
        // Without a name the angle brackets remain, so the title keeps its form.
        QTest::newRow("no name") << "" << "" << "Editor - <>[*] (new)";
    }

    void windowTitle()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(QString, expected);
        // The "(new)" passed in is used as it is when there is no file, whereas the function puts
        // the parentheses around a file's path itself.
        QCOMPARE(EditorWindowTitle("Editor", "(new)", name, file), expected);
    }
};

// No window is created here, so a QCoreApplication is enough and the tests run without a display.
QTEST_GUILESS_MAIN(TestStartChoice)
#include "TestStartChoice.moc"
