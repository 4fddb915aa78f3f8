#pragma once

#include <QString>

class IniFile;

// The keys of "ostrel.cfg", the editor's configuration in its data folder, with
// their defaults for a missing file or key.
namespace EditorConfig {

inline const QString FileName = QStringLiteral("ostrel.cfg");

// Language file for a start with parameters but without a language number.
QString defaultLanguageFile(const IniFile &config);
// Language file for the language number that the modeller sends.
QString languageFileForNumber(const IniFile &config, int number);
// Seconds between two writes of the recovery copy of unsaved work; 0 writes none.
int recoveryIntervalSeconds(const IniFile &config);

} // namespace EditorConfig
