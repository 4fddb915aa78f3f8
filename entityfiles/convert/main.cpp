// ostrel-convert SOURCE TARGET: reads any entity file as the editor does, rebuilds
// its overview and entity states, and writes TARGET as XML (a name ending in ".xml" in
// any case, with its images folder) or as MOF (any other name).
// ostrel-convert FOLDER: the same for every entity file of a library, or of every
// library inside FOLDER (such as "activelibraries"), each written in its other form
// beside it.
// ostrel-convert --check FOLDER: reads every entity file and reports the ones that fail.
// Exit code 0 only when everything read (and was written) clean, 1 otherwise, 2 for
// wrong arguments. Pictures read from a MOF file are cached in "temp/" of the data
// folder: the program's own folder, or the user's data folder when the program is
// installed read-only.

#include "core/DataFolder.h"
#include "entityfiles/convert/EntityFileRun.h"
#include "entityfiles/convert/LibraryRun.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: ostrel-convert SOURCE TARGET\n"
                         "       ostrel-convert FOLDER\n"
                         "       ostrel-convert --check FOLDER\n");
    return 2;
}

int convertOneFile(EntityFileRun &files, const QString &source, const QString &target)
{
    if (files.convert(source, target))
        return 0;
    std::fprintf(stderr, "ostrel-convert: %s: %s\n", qPrintable(source),
                 qPrintable(files.failure()));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.isEmpty() || arguments.size() > 2)
        return usage();

    EntityFileRun files(
        DataFolder::forRunningProgram(QCoreApplication::applicationDirPath() + u'/'));
    LibraryRun library(files, stdout, stderr);
    const bool check = arguments.first() == QStringLiteral("--check");
    if (check && arguments.size() == 2 && QFileInfo(arguments.at(1)).isDir())
        return library.check(arguments.at(1)) ? 0 : 1;
    if (!check && arguments.size() == 1 && QFileInfo(arguments.at(0)).isDir())
        return library.convert(arguments.at(0)) ? 0 : 1;
    if (!check && arguments.size() == 2)
        return convertOneFile(files, QFileInfo(arguments.at(0)).absoluteFilePath(),
                              QFileInfo(arguments.at(1)).absoluteFilePath());
    return usage();
}
