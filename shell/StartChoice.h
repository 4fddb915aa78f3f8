#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class IniFile;

// What the command line decides at start: standalone or modeller mode, and which
// language file to apply. Only the count of parameters and the second parameter
// matter; the first is compared with "modeller" for the diagnostic log only. A first
// parameter beginning with "--" is an option of the standalone editor
// (CommandLineOptions), never modeller mode. Standalone, the language is the one the
// user last chose in the Language menu, else the desktop's.
struct StartChoice
{
    bool modellerMode = false;
    bool firstParameterIsModeller = false;
    QString languageFile; // full path, or empty when the second parameter is unknown
    QString languageName; // "Greek", "English", ... or empty
    QString fileToOpen;   // standalone: the entity file that --open names, or empty

    // parameters: the command line without the program's own name.
    // programFolder ends with "/" and holds the language files; config is "ostrel.cfg"
    // of the data folder; desktop is the desktop's locale (QLocale::system()).
    static StartChoice fromCommandLine(const QStringList &parameters, const QString &programFolder,
                                       const IniFile &config, const QLocale &desktop);
};
