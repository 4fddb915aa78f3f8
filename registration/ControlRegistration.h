#pragma once

#include <QString>
#include <QStringList>

class UserMessages;

// Registering the controls that ship in the folder "ctrls" beside the programs. The
// editor does it at every start and brannock does nothing else. The registrar is the
// project's own "regsvr32" in the program folder (never one found on the path): it
// loads the control file and calls its DllRegisterServer, which records the control's
// class in the per-user control registry.

// The registrar's arguments for a control file: "/s" and the path, as one argument
// whatever it holds.
QStringList RegistrarArguments(const QString &controlPath);

// Registers the file silently when it is a self-registering library: a file that
// cannot be loaded or lacks DllRegisterServer is skipped without a message, and the
// registrar's own outcome is not examined. Only an error raised on the way is shown,
// as "Unable to register " and the path.
void RegisterControl(const QString &controlPath, const QString &programFolder,
                     UserMessages &messages);

// Starts the program without a window with the arguments (no shell ever sees them)
// and waits in a nested event loop until it ends, so windows stay alive. Waiting ends
// early when the application is asked to end (QCoreApplication::exit), which then
// stops the program. true when the program ran to its end.
bool RunAndWait(const QString &program, const QStringList &arguments);

// "COMDLG32.OCX" and then "vantroop.ocx" from programFolder + "ctrls/". The platform's
// common-dialog control does not exist on this system (the wizard uses the desktop's
// file dialogs), so its registration finds no file and is skipped like any missing file.
void RegisterShippedControls(const QString &programFolder, UserMessages &messages);
