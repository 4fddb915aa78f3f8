#pragma once

#include <QString>

#include <initializer_list>

struct EditorControls;
class LanguageTexts;

// Replaces the captions and hints of the main window's controls with the language
// texts of their keys.
void applyLanguageToControls(const EditorControls &controls, const LanguageTexts &texts);

// A text shown before the language changed, in the new language: when it begins with
// the earlier text of one of the keys (alone, or followed by a folder or the like), that
// beginning becomes the key's new text; any other text stays as it is.
QString retranslated(const QString &shown, const LanguageTexts &before, const LanguageTexts &after,
                     std::initializer_list<int> keys);
