#pragma once

struct EditorControls;
class IniFile;

// Replaces the captions and hints of the main window's controls with the texts of a
// language file, key by key. The texts kept for other uses are LanguageTexts' business.
void applyLanguageToControls(const EditorControls &controls, const IniFile &languageFile);
