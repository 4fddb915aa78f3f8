/*
 * Only the first parameter is matched as an option; what follows it is its file or an error. parse
 * needs a list for which areOptions is true: an empty one would come back as an unknown option
 * without a name.
 */
#include "shell/CommandLineOptions.h"

#include "core/EditorVersion.h"

#include <QFileInfo>

namespace {

const QString OptionPrefix = QStringLiteral("--");
const QString OpenOption = QStringLiteral("--open");

CommandLineOptions invalid(const QString &error)
{
    CommandLineOptions options;
    options.request = CommandLineOptions::Request::Invalid;
    options.error = error;
    return options;
}

CommandLineOptions opening(const QString &file)
{
    // An empty name leaves a plain Edit request. A relative one is resolved against the current
    // folder at once: "a.xml" in /home/u becomes "/home/u/a.xml".
    CommandLineOptions options;
    if (!file.isEmpty())
        options.fileToOpen = QFileInfo(file).absoluteFilePath();
    return options;
}

} // namespace

bool CommandLineOptions::areOptions(const QStringList &parameters)
{
    return !parameters.isEmpty() && parameters.first().startsWith(OptionPrefix);
}

CommandLineOptions CommandLineOptions::parse(const QStringList &parameters)
{
    const QString option = parameters.value(0);
    const QStringList rest = parameters.mid(1);
    CommandLineOptions options;
    if (option == QLatin1String("--help")) {
        options.request = Request::Help;
    } else if (option == QLatin1String("--version")) {
        options.request = Request::Version;
    } else if (option == OpenOption) {
        // This form returns by itself because its file is in rest, which the check at the end
        // would refuse.
        if (rest.size() > 1)
            return invalid(QStringLiteral("--open takes one file"));
        return opening(rest.value(0));
    } else if (option.startsWith(OpenOption + u'=')) {
        // OpenOption has 6 characters, so "--open=a.xml" is cut at 7 and leaves "a.xml"; "--open="
        // leaves an empty name and opens nothing.
        options = opening(option.mid(OpenOption.size() + 1));
    } else {
        return invalid(QStringLiteral("unknown option %1").arg(option));
    }
    // The name is cut at the first '=', so "--open=a.xml b.xml" is reported as "--open takes no
    // further parameters".
    if (!rest.isEmpty())
        return invalid(QStringLiteral("%1 takes no further parameters").arg(option.section(u'=', 0, 0)));
    return options;
}

QString CommandLineOptions::helpText()
{
    return QStringLiteral(
        "Usage: ostrel [--open FILE | --help | --version]\n"
        "       ostrel modeller [LANGUAGE]\n"
        "\n"
        "Without parameters the entity editor starts on its own, in English.\n"
        "\n"
        "  --open FILE  start and load the entity file FILE (.xml or .mof)\n"
        "  --help       print this text and end\n"
        "  --version    print the editor's version and end\n"
        "\n"
        "The modeller starts the editor with \"modeller\" first and a language number\n"
        "(1 Greek, 2 English, 3 French, 4 Portuguese, 5 Spanish); the editor then\n"
        "connects to the modeller on ports 5100 and 5200 of this machine.\n");
}

QString CommandLineOptions::versionText()
{
    return QStringLiteral("ostrel %1\n").arg(CurrentEditorVersion);
}
