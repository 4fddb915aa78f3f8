#include "shell/EditorLanguages.h"

namespace {

// Qt ships a Brazilian catalogue only; it serves Portuguese better than English does.
constexpr EditorLanguage languages[] = {
    {"1", "greek2.txt", "Greek", "el"},
    {"2", "english2.txt", "English", ""},
    {"3", "french2.txt", "French", "fr"},
    {"4", "Portuguese2.txt", "Portuguese", "pt_PT pt pt_BR"},
    {"5", "spanish2.txt", "Spanish", "es"},
};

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
