// ostrel-convert SOURCE TARGET: reads any entity file as the editor does, rebuilds
// its overview and entity states, and writes TARGET as XML (a name ending in ".xml" in
// any case, with its images folder) or as MOF (any other name). Messages go to standard
// error; any refusal or error ends with exit code 1. Pictures read from a MOF file
// are cached in "temp/" of the data folder: the program's own folder, or the user's data
// folder when the program is installed read-only.

#include "core/DataFolder.h"
#include "core/LanguageTexts.h"
#include "entityfiles/EntityFiles.h"
#include "entityfiles/EntityOverview.h"
#include "core/StderrUserMessages.h"
#include "model/EntityManager.h"
#include "views/OverviewCombinations.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

bool isXmlTarget(const QString &path)
{
    return QFileInfo(path).suffix().compare(QStringLiteral("xml"), Qt::CaseInsensitive) == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: ostrel-convert SOURCE TARGET\n");
        return 2;
    }
    const QString source = QFileInfo(arguments.at(1)).absoluteFilePath();
    const QString target = QFileInfo(arguments.at(2)).absoluteFilePath();

    StderrUserMessages messages;
    const LanguageTexts texts;
    TEntityManager manager(texts, messages);
    OverviewCombinations overview(manager, messages);
    EntityFiles files(manager, overview,
                      DataFolder::forRunningProgram(QCoreApplication::applicationDirPath() + u'/'));

    if (!files.LoadEntityFile(source) || !manager.Entity || messages.anyReported()) {
        std::fprintf(stderr, "ostrel-convert: %s was not read\n", qPrintable(source));
        return 1;
    }
    // The editor's refresh after a load (its refresh timer runs once the property
    // labels are rebuilt): the overview rebuilt and every entity state placed.
    RefreshOverview(*manager.Entity, overview);
    const bool saved
        = isXmlTarget(target) ? files.SaveEntityXml(target) : files.SaveEntityMof(target);
    if (!saved || messages.anyReported()) {
        std::fprintf(stderr, "ostrel-convert: %s was not written\n", qPrintable(target));
        return 1;
    }
    return 0;
}
