/*
 * Sorts the command line into two paths. No parameters, or options, mean standalone mode, where
 * the language comes from the configuration or else the desktop and so is always set. Anything
 * else means modeller mode, where the second parameter selects the language and an unknown one
 * leaves both language fields empty.
 */
#include "shell/StartChoice.h"

#include "shell/CommandLineOptions.h"
#include "shell/EditorConfig.h"
#include "shell/EditorLanguages.h"

namespace {

// A language the user chose earlier wins over the desktop's. Only the five files are
// taken, by their own names, whatever the configuration holds.
const EditorLanguage &standaloneLanguage(const IniFile &config, const QLocale &desktop)
{
    const EditorLanguage *chosen = languageOfFile(EditorConfig::standaloneLanguageFile(config));
    return chosen ? *chosen : languageOfDesktop(desktop);
}

} // namespace

StartChoice StartChoice::fromCommandLine(const QStringList &parameters,
                                         const QString &programFolder, const IniFile &config,
                                         const QLocale &desktop)
{
    StartChoice choice;
    const bool options = CommandLineOptions::areOptions(parameters);
    if (parameters.isEmpty() || options) {
        const EditorLanguage &language = standaloneLanguage(config, desktop);
        choice.languageFile = programFolder + QLatin1String(language.file);
        choice.languageName = QLatin1String(language.name);
        if (options)
            choice.fileToOpen = CommandLineOptions::parse(parameters).fileToOpen;
        return choice;
    }

    choice.modellerMode = true;
    choice.firstParameterIsModeller =
        parameters.first().compare(QStringLiteral("modeller"), Qt::CaseInsensitive) == 0;

    // value(1) yields an empty string when there is no second parameter, so a missing and an empty
    // one both take the default. A lone "abc" gives modellerMode true, firstParameterIsModeller
    // false and the configuration's default file.
    const QString second = parameters.value(1).toUpper();
    if (second.isEmpty()) {
        choice.languageFile = programFolder + EditorConfig::defaultLanguageFile(config);
        choice.languageName = QStringLiteral("English");
        return choice;
    }
    // The comparison is with the upper-cased parameter, so a letter in a table number matches only
    // if it is upper case there.
    for (const EditorLanguage &language : editorLanguages()) {
        if (second == QLatin1String(language.number)) {
            choice.languageFile = programFolder + QLatin1String(language.file);
            choice.languageName = QLatin1String(language.name);
        }
    }
    return choice;
}
