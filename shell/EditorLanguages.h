#pragma once

#include <QString>

#include <span>

// The five languages of the editor: the number the modeller sends, the language file,
// the name handed to the capture control, and the locales whose Qt catalogues
// translate the dialogs Qt draws itself (tried in order; none for English).
struct EditorLanguage
{
    const char *number;
    const char *file;
    const char *name;
    const char *qtLocales; // blank-separated, e.g. "pt_PT pt pt_BR"
};

std::span<const EditorLanguage> editorLanguages();

// The language whose file bears this name (without regard to case), or null.
const EditorLanguage *languageOfFile(const QString &fileName);
