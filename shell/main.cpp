#include "core/EditorVersion.h"
#include "shell/CommandLineOptions.h"
#include "shell/RecoveryKeeper.h"
#include "shell/Tfrmeditor.h"

#include <QApplication>

#include <cstdio>

namespace {

QStringList parametersOf(int argc, char *argv[])
{
    QStringList parameters;
    for (int i = 1; i < argc; ++i)
        parameters.append(QString::fromLocal8Bit(argv[i]));
    return parameters;
}

// --help, --version and mistaken options are answered before any window exists, so
// they work without a display, as command-line programs do.
int answerOptions(const CommandLineOptions &options)
{
    switch (options.request) {
    case CommandLineOptions::Request::Help:
        std::fputs(qPrintable(CommandLineOptions::helpText()), stdout);
        return 0;
    case CommandLineOptions::Request::Version:
        std::fputs(qPrintable(CommandLineOptions::versionText()), stdout);
        return 0;
    default:
        std::fprintf(stderr, "ostrel: %s\nTry 'ostrel --help'.\n", qPrintable(options.error));
        return 2;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const QStringList parameters = parametersOf(argc, argv);
    if (CommandLineOptions::areOptions(parameters)) {
        const CommandLineOptions options = CommandLineOptions::parse(parameters);
        if (options.request != CommandLineOptions::Request::Edit)
            return answerOptions(options);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ostrel"));
    QApplication::setApplicationVersion(CurrentEditorVersion);
    // Lets the desktop match the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("ostrel"));
    Tfrmeditor frmeditor(EditorStart::fromApplication());
    // Ended from outside (logout, kill): the unsaved work is kept for the next start.
    writeRecoveryCopyOnTermination(frmeditor);
    // Queued, so that a failure during the first show ends the event loop once it runs.
    QObject::connect(&frmeditor, &Tfrmeditor::listenerUnavailable, &app,
                     [&app] { app.exit(1); }, Qt::QueuedConnection);
    frmeditor.show();
    return app.exec();
}
