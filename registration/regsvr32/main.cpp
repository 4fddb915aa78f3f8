// regsvr32: registers a self-registering control file. It loads the file and calls its
// DllRegisterServer, or DllUnregisterServer with "/u"; "/s" keeps it silent. The exit
// code tells the outcome: 0 done, 1 wrong use, 3 not loadable, 4 no such entry point,
// 5 the entry point failed.

#include "core/StderrUserMessages.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

namespace {

enum ExitCode { Done = 0, WrongUse = 1, NotLoadable = 3, NoEntryPoint = 4, EntryPointFailed = 5 };

using EntryPoint = qint32 (*)();

struct Request
{
    bool silent = false;
    bool unregister = false;
    QString path;
};

bool parse(const QStringList &arguments, Request &request)
{
    for (const QString &argument : arguments) {
        if (argument.compare(QLatin1String("/s"), Qt::CaseInsensitive) == 0)
            request.silent = true;
        else if (argument.compare(QLatin1String("/u"), Qt::CaseInsensitive) == 0)
            request.unregister = true;
        else if (request.path.isEmpty())
            request.path = argument;
        else
            return false;
    }
    return !request.path.isEmpty();
}

int run(const Request &request, UserMessages &messages)
{
    const char *entryName = request.unregister ? "DllUnregisterServer" : "DllRegisterServer";
    QLibrary library(request.path);
    if (!library.load()) {
        messages.error(QStringLiteral("The module \"%1\" failed to load: %2")
                           .arg(request.path, library.errorString()));
        return NotLoadable;
    }
    // The cast holds only for an entry point that takes no arguments and returns a 32-bit result.
    const auto entry = reinterpret_cast<EntryPoint>(library.resolve(entryName));
    if (!entry) {
        messages.error(QStringLiteral("The module \"%1\" has no entry point %2.")
                           .arg(request.path, QLatin1String(entryName)));
        return NoEntryPoint;
    }
    // Any result but 0 counts as a failure, a positive one too.
    const qint32 result = entry();
    if (result != 0) {
        // The unsigned cast shows a negative code as its 32 bits: -1 prints as 0xffffffff, and 5
        // is padded to 0x00000005.
        messages.error(QStringLiteral("%1 in \"%2\" failed with the code 0x%3.")
                           .arg(QLatin1String(entryName), request.path)
                           .arg(quint32(result), 8, 16, QLatin1Char('0')));
        return EntryPointFailed;
    }
    messages.info(QStringLiteral("%1 in \"%2\" succeeded.").arg(QLatin1String(entryName), request.path));
    return Done;
}

// Says nothing: what "/s" asks for.
class SilentMessages : public UserMessages
{
public:
    void info(const QString &) override {}
    void error(const QString &) override {}
    bool confirmYesNo(const QString &) override { return false; }
    Answer confirmYesNoCancel(const QString &) override { return Answer::Cancel; }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Request request;
    StderrUserMessages printed;
    // The program's own name is dropped first. The usage text is printed even when "/s" was given,
    // because the choice of the silent messages comes after a successful parse.
    if (!parse(app.arguments().mid(1), request)) {
        printed.error(QStringLiteral("Usage: regsvr32 [/u] [/s] control-file"));
        return WrongUse;
    }
    SilentMessages silent;
    // The cast gives both branches the common base type, so the result refers to one of the two
    // objects without a copy.
    return run(request, request.silent ? static_cast<UserMessages &>(silent) : printed);
}
