#include "core/IniFile.h"
#include "shell/CommandLineOptions.h"
#include "shell/StartChoice.h"
#include "shell/WindowTitle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestStartChoice : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<QByteArray>("config"); // empty: no ostrel.cfg
        QTest::addColumn<bool>("modellerMode");
        QTest::addColumn<bool>("modellerLogLine");
        QTest::addColumn<QString>("languageFile"); // relative to the program folder
        QTest::addColumn<QString>("languageName");

        const QByteArray def("[languages]\ndef=  french2.txt \n");
        QTest::newRow("standalone") << QStringList() << def << false << false << "english2.txt" << "";
        QTest::newRow("modeller 1") << QStringList{"modeller", "1"} << QByteArray() << true << true << "greek2.txt" << "Greek";
        QTest::newRow("modeller 2") << QStringList{"modeller", "2"} << QByteArray() << true << true << "english2.txt" << "English";
        QTest::newRow("modeller 3") << QStringList{"modeller", "3"} << QByteArray() << true << true << "french2.txt" << "French";
        QTest::newRow("modeller 4") << QStringList{"modeller", "4"} << QByteArray() << true << true << "Portuguese2.txt" << "Portuguese";
        QTest::newRow("modeller 5") << QStringList{"modeller", "5"} << QByteArray() << true << true << "spanish2.txt" << "Spanish";
        QTest::newRow("modeller 9: no language") << QStringList{"modeller", "9"} << def << true << true << "" << "";
        QTest::newRow("modeller alone, def") << QStringList{"modeller"} << def << true << true << "french2.txt" << "English";
        QTest::newRow("modeller alone, no def") << QStringList{"modeller"} << QByteArray("[languages]\n") << true << true << "english2.txt" << "English";
        QTest::newRow("modeller alone, no cfg") << QStringList{"modeller"} << QByteArray() << true << true << "english2.txt" << "English";
        QTest::newRow("empty second") << QStringList{"modeller", ""} << def << true << true << "french2.txt" << "English";
        QTest::newRow("case of modeller") << QStringList{"MoDeLLeR", "2"} << QByteArray() << true << true << "english2.txt" << "English";
        QTest::newRow("other first") << QStringList{"x", "1"} << QByteArray() << true << false << "greek2.txt" << "Greek";
        QTest::newRow("extra parameters") << QStringList{"modeller", "3", "z"} << QByteArray() << true << true << "french2.txt" << "French";
        // A first parameter beginning with "--" is an option of the standalone editor.
        QTest::newRow("--open") << QStringList{"--open", "/x/Car.mof"} << def << false << false << "english2.txt" << "";
        QTest::newRow("--open, no file") << QStringList{"--open"} << def << false << false << "english2.txt" << "";
        QTest::newRow("--version") << QStringList{"--version"} << def << false << false << "english2.txt" << "";
        QTest::newRow("unknown option") << QStringList{"--modeller", "1"} << def << false << false << "english2.txt" << "";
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
        if (!config.isEmpty()) {
            QFile file(folder + "ostrel.cfg");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(config);
        }
        const StartChoice choice =
            StartChoice::fromCommandLine(parameters, folder, IniFile(folder + "ostrel.cfg"));
        QCOMPARE(choice.modellerMode, modellerMode);
        QCOMPARE(choice.firstParameterIsModeller, modellerLogLine);
        QCOMPARE(choice.languageFile, languageFile.isEmpty() ? QString() : folder + languageFile);
        QCOMPARE(choice.languageName, languageName);
    }

    void fileToOpen_data()
    {
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<QString>("fileToOpen");

        QTest::newRow("standalone") << QStringList() << "";
        QTest::newRow("--open FILE") << QStringList{"--open", "/x/Car.mof"} << "/x/Car.mof";
        QTest::newRow("--open=FILE") << QStringList{"--open=/x/Car.xml"} << "/x/Car.xml";
        QTest::newRow("--open") << QStringList{"--open"} << "";
        QTest::newRow("modeller") << QStringList{"modeller", "/x/Car.mof"} << "";
    }

    void fileToOpen()
    {
        QFETCH(QStringList, parameters);
        QFETCH(QString, fileToOpen);
        QTemporaryDir dir;
        const QString folder = dir.path() + u'/';
        const StartChoice choice =
            StartChoice::fromCommandLine(parameters, folder, IniFile(folder + "ostrel.cfg"));
        QCOMPARE(choice.fileToOpen, fileToOpen);
    }

    void relativeFileToOpenIsMadeAbsolute()
    {
        const CommandLineOptions options = CommandLineOptions::parse({"--open", "Car.xml"});
        QCOMPARE(options.fileToOpen, QDir::current().absoluteFilePath("Car.xml"));
    }

    void options_data()
    {
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<int>("request");
        QTest::addColumn<QString>("error");

        using R = CommandLineOptions::Request;
        QTest::newRow("--help") << QStringList{"--help"} << int(R::Help) << "";
        QTest::newRow("--version") << QStringList{"--version"} << int(R::Version) << "";
        QTest::newRow("--open FILE") << QStringList{"--open", "/a.xml"} << int(R::Edit) << "";
        QTest::newRow("--open") << QStringList{"--open"} << int(R::Edit) << "";
        QTest::newRow("--open two files") << QStringList{"--open", "/a", "/b"} << int(R::Invalid) << "--open takes one file";
        QTest::newRow("--open=FILE more") << QStringList{"--open=/a", "/b"} << int(R::Invalid) << "--open takes no further parameters";
        QTest::newRow("--version more") << QStringList{"--version", "1"} << int(R::Invalid) << "--version takes no further parameters";
        QTest::newRow("unknown") << QStringList{"--language", "1"} << int(R::Invalid) << "unknown option --language";
        QTest::newRow("case matters") << QStringList{"--HELP"} << int(R::Invalid) << "unknown option --HELP";
    }

    void options()
    {
        QFETCH(QStringList, parameters);
        QFETCH(int, request);
        QFETCH(QString, error);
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

        QTest::newRow("with file") << "Car" << "/lib/Car.xml" << "Editor - <Car>[*] (/lib/Car.xml)";
        QTest::newRow("without file") << "Car" << "" << "Editor - <Car>[*] (new)";
        QTest::newRow("no name") << "" << "" << "Editor - <>[*] (new)";
    }

    void windowTitle()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(QString, expected);
        QCOMPARE(EditorWindowTitle("Editor", "(new)", name, file), expected);
    }
};

QTEST_GUILESS_MAIN(TestStartChoice)
#include "TestStartChoice.moc"
