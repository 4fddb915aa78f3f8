#pragma once

#include <QString>

class UserMessages;

// Registering the controls that ship in the folder "ctrls" beside the programs. The
// editor does it at every start and brannock does nothing else. The registrar is the
// project's own "regsvr32" in the program folder (never one found on the path): it
// loads the control file and calls its DllRegisterServer, which records the control's
// class in the per-user control registry.

// The registrar's parameter text for a control file: "/s" and the path in double quotes.
QString RegistrarParameters(const QString &controlPath);

// Registers the file silently when it is a self-registering library: a file that
// cannot be loaded or lacks DllRegisterServer is skipped without a message, and the
// registrar's own outcome is not examined. Only an error raised on the way is shown,
// as "Unable to register " and the path.
void RegisterControl(const QString &controlPath, const QString &programFolder,
                     UserMessages &messages);

// Starts the program without a window and waits until it ends, keeping the event loop
// running with a short pause between polls. false when the program could not start.
// The parameter text is split like a command line ("..." keeps blanks); no shell
// ever sees it.
bool RunAndWait(const QString &program, const QString &parameters);

// "COMDLG32.OCX" and then "vantroop.ocx" from programFolder + "ctrls/". The platform's
// common-dialog control does not exist on this system (the wizard uses the desktop's
// file dialogs), so its registration finds no file and is skipped like any missing file.
void RegisterShippedControls(const QString &programFolder, UserMessages &messages);
