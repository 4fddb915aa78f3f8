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
// Language file that the user last chose in the standalone editor's Language menu, as
// written; empty when none was chosen (files of earlier versions).
QString standaloneLanguageFile(const IniFile &config);
// Remembers that choice, keeping every other key; false with the config's error when
// the file cannot be written.
bool rememberStandaloneLanguageFile(IniFile &config, const QString &fileName);
// Seconds between two writes of the recovery copy of unsaved work; 0 writes none.
int recoveryIntervalSeconds(const IniFile &config);

} // namespace EditorConfig
