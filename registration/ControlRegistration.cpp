/*
 * A control is registered in two stages: its file is probed in this process for DllRegisterServer,
 * and only then is the registrar started as a separate program. RegisterShippedControls passes its
 * two names through RegisterControl in turn, and each pass blocks in RunAndWait, so the second
 * control starts only after the wait for the first is over.
 */
#include "registration/ControlRegistration.h"

#include "core/UserMessages.h"

#include <QEventLoop>
#include <QLibrary>
#include <QProcess>

#include <exception>

namespace {

const QString RegistrarName = QStringLiteral("regsvr32");
const QString ControlsFolder = QStringLiteral("ctrls/");
const QString UnableToRegister = QStringLiteral("Unable to register %s");

bool exportsDllRegisterServer(const QString &controlPath)
{
    QLibrary library(controlPath);
    if (!library.load())
        return false;
    // The address is only compared with null; it must not be used once the library is unloaded
    // below.
    const bool selfRegistering = library.resolve("DllRegisterServer") != nullptr;
    library.unload();
    return selfRegistering;
}

} // namespace

QStringList RegistrarArguments(const QString &controlPath)
{
    return {QStringLiteral("/s"), controlPath};
}

void RegisterControl(const QString &controlPath, const QString &programFolder,
                     UserMessages &messages)
{
    try {
        if (exportsDllRegisterServer(controlPath))
            RunAndWait(programFolder + RegistrarName, RegistrarArguments(controlPath));
    } catch (const std::exception &) {
        messages.error(QString(UnableToRegister).replace(QStringLiteral("%s"), controlPath));
    }
}

bool RunAndWait(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // The registrar's output has no reader; it must not fill a pipe and stall.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QEventLoop waiting;
    // Connected before the start, so that a very short run is not missed. A quit that arrives
    // before exec has no effect, which is why the state is checked before the loop is entered.
    QObject::connect(&process, &QProcess::finished, &waiting, &QEventLoop::quit);
    process.start();
    if (!process.waitForStarted())
        return false;
    // Returns at the program's end, or at once when the application is asked to end:
    // the program is then stopped with the process object.
    if (process.state() != QProcess::NotRunning)
        waiting.exec();
    // The exit code is not read: a registrar that ended with a failure code also gives true.
    return process.state() == QProcess::NotRunning;
}

void RegisterShippedControls(const QString &programFolder, UserMessages &messages)
{
    for (const QString &name : {QStringLiteral("COMDLG32.OCX"), QStringLiteral("vantroop.ocx")})
        RegisterControl(programFolder + ControlsFolder + name, programFolder, messages);
}
