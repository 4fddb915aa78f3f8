#pragma once

#include "core/IniFile.h"

#include <QString>

struct ControlState;

// The capture wizard's language files: "<language>_LNG.ini" in the control's folder,
// one section per form, keys named after the form and its controls.
namespace WizardLanguage {

// Values are read through a 180-character buffer, so 179 characters arrive at most.
inline constexpr int ValueBufferSize = 180;

QString fileName(const QString &language);

// The key's value; empty when the file, the section or the key is missing.
QString ReadLanguageKey(const IniFile &file, const QString &section, const QString &key);

// The file of the state's language. When it does not exist the state's language
// becomes "English" and the English file is opened instead (which may be missing too).
IniFile openFor(ControlState &state, const QString &controlFolder);

// A text that no control shows (a dialog's title, a file type), read afresh from the
// file of the state's language; a missing file or key gives the English text.
QString readText(ControlState &state, const QString &controlFolder, const QString &section,
                 const QString &key, const QString &english);

} // namespace WizardLanguage
