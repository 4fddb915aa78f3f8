#pragma once

#include <QLocale>
#include <QString>

#include <span>

// The five languages of the editor: the number the modeller sends, the language file,
// the name handed to the capture control, the locales whose Qt catalogues
// translate the dialogs Qt draws itself (tried in order; none for English), the
// language's name in itself (as the Language menu offers it) and the desktop language
// that stands for it.
struct EditorLanguage
{
    const char *number;
    const char *file;
    const char *name;
    const char *qtLocales; // blank-separated, e.g. "pt_PT pt pt_BR"
    const char *ownName;   // UTF-8, e.g. "Ελληνικά"
    QLocale::Language desktopLanguage;
};

std::span<const EditorLanguage> editorLanguages();

// The language whose file bears this name (without regard to case), or null.
const EditorLanguage *languageOfFile(const QString &fileName);
// The language of a desktop in this locale (any country): English for a desktop in
// none of the five.
const EditorLanguage &languageOfDesktop(const QLocale &desktop);
