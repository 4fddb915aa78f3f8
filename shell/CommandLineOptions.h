#pragma once

#include <QString>
#include <QStringList>

// The options of the standalone editor. The modeller starts the editor with "modeller"
// first; a first parameter that begins with "--" is one of these options instead, so a
// user or a file manager never starts modeller mode by accident.
//
//   --help          prints the usage and ends
//   --version       prints the version and ends
//   --open [FILE]   starts standalone and loads FILE; without FILE (a desktop entry
//                   started with no file) it starts standalone with nothing open
struct CommandLineOptions
{
    enum class Request { Edit, Help, Version, Invalid };

    Request request = Request::Edit;
    QString fileToOpen; // absolute, or empty
    QString error;      // for Request::Invalid: what was wrong

    static bool areOptions(const QStringList &parameters);
    // parameters: the command line without the program's own name, areOptions() true.
    static CommandLineOptions parse(const QStringList &parameters);

    static QString helpText();
    static QString versionText();
};
