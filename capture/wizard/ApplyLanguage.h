#pragma once

#include <QString>

class QWidget;
struct ControlState;

// Sets a form's caption and its controls' captions and tooltips from the language file
// of the state's language in the control's folder (English when that file is missing,
// which also rewrites the state's language). The form's object name is its section;
// a control's object name is its key, where a control array member "txtFields(6)"
// reads the array's key "txtFields". frmwiz's Label5 and Label6 and options' Label2
// also give the state their templates. A missing key sets an empty text.
void ApplyLanguage(QWidget &form, ControlState &state, const QString &controlFolder);

// The key of a control: its object name without a control array's "(index)".
QString languageKeyOf(const QString &objectName);
