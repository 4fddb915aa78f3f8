#pragma once

class LanguageTexts;
class QWidget;
struct EditorControls;

// Names that assistive technology speaks for the main window's controls that show no
// caption of their own: the fields of the entity card, the picture list, the blank
// page's tab and the entity's picture, from the language texts of their
// prompts and headings (the built-in Greek ones until a language file is applied).
void nameControlsForAssistiveTechnology(const EditorControls &controls, const LanguageTexts &texts);

// The widget's accessible name follows its hint from now on, for buttons that show
// only a picture.
void nameByHint(QWidget *widget);
