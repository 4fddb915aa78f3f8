/*
 * Checks or converts the entity files of a folder one after another through m_files. Both runs
 * take the sorted list of paths, call begin to set the base folder, total and clock, then handle
 * each file and print a closing count. Results go to m_out, progress to m_progress. A failed file
 * does not stop the run, but makes its result false.
 */
#include "entityfiles/convert/LibraryRun.h"

#include "entityfiles/convert/EntityFileRun.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace {

constexpr qint64 ProgressAfterMs = 1000;
constexpr qint64 ProgressEveryMs = 1000;

QString tr(const char *text)
{
    return QCoreApplication::translate("ostrel-convert", text);
}

QStringList entityFilesDirectlyIn(const QDir &folder)
{
    QStringList paths;
    // QDir matches name filters without regard to case unless told otherwise, so "Car.XML" is
    // found too.
    const QFileInfoList files = folder.entryInfoList(
        {QStringLiteral("*.xml"), QStringLiteral("*.mof")}, QDir::Files | QDir::Readable);
    for (const QFileInfo &file : files)
        paths << file.absoluteFilePath();
    return paths;
}

} // namespace

QStringList EntityFilesInFolder(const QString &folder)
{
    const QDir top(folder);
    QStringList paths = entityFilesDirectlyIn(top);
    // One level down only; linked folders are skipped, so their files are not listed again under
    // another path.
    const QFileInfoList inside = top.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &library : inside) {
        // The prefix is compared with case, so "Images_Car" would still be searched.
        if (!library.fileName().startsWith(QStringLiteral("images_")))
            paths << entityFilesDirectlyIn(QDir(library.absoluteFilePath()));
    }
    // Sorting the full paths makes the order of reports independent of the listing; "Car.mof"
    // comes before "Car.xml".
    std::sort(paths.begin(), paths.end());
    return paths;
}

bool LibraryRun::check(const QString &folder)
{
    const QStringList paths = EntityFilesInFolder(folder);
    begin(folder, paths);
    int failed = 0;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        showProgress(int(i));
        if (!m_files.check(paths[i])) {
            ++failed;
            reportFailure(paths[i]);
        }
    }
    std::fprintf(m_out, "%s\n",
                 qPrintable(tr("%1 entity files checked: %2 clean, %3 failed.")
                                .arg(paths.size())
                                .arg(paths.size() - failed)
                                .arg(failed)));
    return failed == 0;
}

bool LibraryRun::convert(const QString &folder)
{
    // Listed before anything is written, so files made by this run are not taken as sources.
    const QStringList paths = EntityFilesInFolder(folder);
    begin(folder, paths);
    int converted = 0;
    int failed = 0;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        showProgress(int(i));
        const QString target = OtherFormPath(paths[i]);
        // When "Car.mof" and "Car.xml" both exist, each is the other's target and both are left
        // alone.
        if (QFileInfo::exists(target)) {
            reportLine(paths[i], tr("left as it is, %1 is there already").arg(QFileInfo(target).fileName()));
        } else if (m_files.convert(paths[i], target)) {
            ++converted;
        } else {
            ++failed;
            reportFailure(paths[i]);
        }
    }
    // Files left alone are what remains: of 5 files with 2 converted and 1 failed, 2 were left.
    // They do not make the result false.
    std::fprintf(m_out, "%s\n",
                 qPrintable(tr("%1 entity files: %2 converted, %3 failed, %4 left as they were.")
                                .arg(paths.size())
                                .arg(converted)
                                .arg(failed)
                                .arg(paths.size() - converted - failed)));
    return failed == 0;
}

void LibraryRun::begin(const QString &folder, const QStringList &paths)
{
    m_folder = QDir(folder).absolutePath();
    m_total = paths.size();
    m_clock.start();
    m_lastProgress = 0;
}

void LibraryRun::reportFailure(const QString &path)
{
    reportLine(path, m_files.failure());
}

void LibraryRun::reportLine(const QString &path, const QString &text)
{
    std::fprintf(m_out, "%s: %s\n", qPrintable(relative(path)), qPrintable(text));
    // Flushed per line, as stdio may otherwise hold the text back when the output is a file or
    // pipe.
    std::fflush(m_out);
}

void LibraryRun::showProgress(int done)
{
    const qint64 elapsed = m_clock.elapsed();
    // Silent for the first second, then at most one line a second: calls at 900, 1200, 1900 and
    // 2300 ms print at 1200 and 2300. Calls come only between files, so a slow file delays the
    // next line.
    if (elapsed < ProgressAfterMs || elapsed - m_lastProgress < ProgressEveryMs)
        return;
    m_lastProgress = elapsed;
    std::fprintf(m_progress, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(tr("%1 of %2 entity files").arg(done).arg(m_total)));
    std::fflush(m_progress);
}

QString LibraryRun::relative(const QString &path) const
{
    return QDir(m_folder).relativeFilePath(path);
}
