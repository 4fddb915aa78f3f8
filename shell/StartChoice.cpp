#include "shell/StartChoice.h"

#include "shell/CommandLineOptions.h"
#include "shell/EditorConfig.h"
#include "shell/EditorLanguages.h"

StartChoice StartChoice::fromCommandLine(const QStringList &parameters,
                                         const QString &programFolder, const IniFile &config)
{
    StartChoice choice;
    const bool options = CommandLineOptions::areOptions(parameters);
    if (parameters.isEmpty() || options) {
        choice.languageFile = programFolder + QStringLiteral("english2.txt");
        if (options)
            choice.fileToOpen = CommandLineOptions::parse(parameters).fileToOpen;
        return choice;
    }

    choice.modellerMode = true;
    choice.firstParameterIsModeller =
        parameters.first().compare(QStringLiteral("modeller"), Qt::CaseInsensitive) == 0;

    const QString second = parameters.value(1).toUpper();
    if (second.isEmpty()) {
        choice.languageFile = programFolder + EditorConfig::defaultLanguageFile(config);
        choice.languageName = QStringLiteral("English");
        return choice;
    }
    for (const EditorLanguage &language : editorLanguages()) {
        if (second == QLatin1String(language.number)) {
            choice.languageFile = programFolder + QLatin1String(language.file);
            choice.languageName = QLatin1String(language.name);
        }
    }
    return choice;
}
