/*
 * Answers language lookups from one constant table, searched from the top by file name or by
 * desktop language. Results point into the table itself, so they stay valid for the whole run and
 * nobody frees them.
 */
#include "shell/EditorLanguages.h"

namespace {

// Qt ships a Brazilian catalogue only; it serves Portuguese better than English does.
constexpr EditorLanguage languages[] = {
    {"1", "greek2.txt", "Greek", "el", "Ελληνικά", QLocale::Greek},
    {"2", "english2.txt", "English", "", "English", QLocale::English},
    {"3", "french2.txt", "French", "fr", "Français", QLocale::French},
    {"4", "Portuguese2.txt", "Portuguese", "pt_PT pt pt_BR", "Português", QLocale::Portuguese},
    {"5", "spanish2.txt", "Spanish", "es", "Español", QLocale::Spanish},
};

// Picked by position, so a row put in before the English one changes what languageOfDesktop falls
// back to.
constexpr const EditorLanguage &English = languages[1];

} // namespace

std::span<const EditorLanguage> editorLanguages()
{
    return languages;
}

const EditorLanguage *languageOfFile(const QString &fileName)
{
    for (const EditorLanguage &language : languages) {
        if (fileName.compare(QLatin1String(language.file), Qt::CaseInsensitive) == 0)
            return &language;
    }
    return nullptr;
}

const EditorLanguage &languageOfDesktop(const QLocale &desktop)
{
    for (const EditorLanguage &language : languages) {
        if (desktop.language() == language.desktopLanguage)
            return language;
    }
    return English;
}
