#pragma once

struct EditorControls;
class LanguageTexts;

// Replaces the captions and hints of the main window's controls with the language
// texts of their keys.
void applyLanguageToControls(const EditorControls &controls, const LanguageTexts &texts);
