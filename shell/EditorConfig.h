#pragma once

#include <QString>

class IniFile;

// The keys of "ostrel.cfg", the editor's configuration beside the program, with
// their defaults for a missing file or key.
namespace EditorConfig {

inline const QString FileName = QStringLiteral("ostrel.cfg");

// Language file for a start with parameters but without a language number.
QString defaultLanguageFile(const IniFile &config);
// Language file for the language number that the modeller sends.
QString languageFileForNumber(const IniFile &config, int number);

} // namespace EditorConfig
