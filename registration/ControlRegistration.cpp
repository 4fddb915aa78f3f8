#include "registration/ControlRegistration.h"

#include "core/UserMessages.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QProcess>

#include <exception>

namespace {

const QString RegistrarName = QStringLiteral("regsvr32");
const QString ControlsFolder = QStringLiteral("ctrls/");
const QString UnableToRegister = QStringLiteral("Unable to register %s");

// Long enough that waiting costs no processor time, short enough that the windows
// stay responsive while the registrar runs.
constexpr int PollPauseMs = 10;

bool exportsDllRegisterServer(const QString &controlPath)
{
    QLibrary library(controlPath);
    if (!library.load())
        return false;
    const bool selfRegistering = library.resolve("DllRegisterServer") != nullptr;
    library.unload();
    return selfRegistering;
}

} // namespace

QString RegistrarParameters(const QString &controlPath)
{
    return QStringLiteral("/s \"") + controlPath + u'"';
}

void RegisterControl(const QString &controlPath, const QString &programFolder,
                     UserMessages &messages)
{
    try {
        if (exportsDllRegisterServer(controlPath))
            RunAndWait(programFolder + RegistrarName, RegistrarParameters(controlPath));
    } catch (const std::exception &) {
        messages.error(QString(UnableToRegister).replace(QStringLiteral("%s"), controlPath));
    }
}

bool RunAndWait(const QString &program, const QString &parameters)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(QProcess::splitCommand(parameters));
    // The registrar's output has no reader; it must not fill a pipe and stall.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted())
        return false;
    while (process.state() != QProcess::NotRunning) {
        QCoreApplication::processEvents();
        process.waitForFinished(PollPauseMs);
    }
    return true;
}

void RegisterShippedControls(const QString &programFolder, UserMessages &messages)
{
    for (const QString &name : {QStringLiteral("COMDLG32.OCX"), QStringLiteral("vantroop.ocx")})
        RegisterControl(programFolder + ControlsFolder + name, programFolder, messages);
}
