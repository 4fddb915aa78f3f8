#include "shell/StartChoice.h"

#include "shell/EditorConfig.h"

namespace {

struct Language
{
    const char *number;
    const char *file;
    const char *name;
};

constexpr Language languages[] = {
    {"1", "greek2.txt", "Greek"},
    {"2", "english2.txt", "English"},
    {"3", "french2.txt", "French"},
    {"4", "Portuguese2.txt", "Portuguese"},
    {"5", "spanish2.txt", "Spanish"},
};

} // namespace

StartChoice StartChoice::fromCommandLine(const QStringList &parameters,
                                         const QString &programFolder, const IniFile &config)
{
    StartChoice choice;
    if (parameters.isEmpty()) {
        choice.languageFile = programFolder + QStringLiteral("english2.txt");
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
    for (const Language &language : languages) {
        if (second == QLatin1String(language.number)) {
            choice.languageFile = programFolder + QLatin1String(language.file);
            choice.languageName = QLatin1String(language.name);
        }
    }
    return choice;
}
