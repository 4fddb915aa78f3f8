// Saves and loads of simple entities with P INTEGER properties of S states each and
// one of eight pictures on every combination, through the entity-file code that
// ostrel-convert uses. For each size it prints the combinations, and per file and
// direction the time, the time per combination, the throughput in MB/s and the peak
// memory (resident set) of that step, with the memory held before it. Beside the
// loads it measures, in the same run, pugixml's bare parse of the same XML file and
// a python3-olefile walk of the same MOF file's records, and prints the ratios.
//
// Run by hand from the build folder, with sizes as PxS (default 4x4 6x4 7x4 8x4):
//     bench/entityfiles/bench_entityfiles 4x4 6x4
// Files go to a temporary folder (TMPDIR) that is removed at the end; 8x4 needs
// about 0.8 GB of disk.

#include "core/LanguageTexts.h"
#include "entityfiles/EntityFiles.h"
#include "entityfiles/EntityOverview.h"
#include "model/EntityManager.h"
#include "tests/support/RecordingUserMessages.h"
#include "views/OverviewCombinations.h"

#include <QCoreApplication>
#include <QProcess>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <malloc.h>
#include <pugixml.hpp>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

struct Size
{
    int properties = 0;
    int states = 0;
};

// One editor's worth of entity-file machinery.
struct Editor
{
    explicit Editor(const QString &programFolder)
        : manager(texts, messages)
        , overview(manager, messages)
        , files(manager, overview, programFolder)
    {
    }

    LanguageTexts texts;
    RecordingUserMessages messages;
    TEntityManager manager;
    OverviewCombinations overview;
    EntityFiles files;
};

// Resident memory from /proc/self/status, in MB: VmRSS now, VmHWM the peak since
// the last reset (writing 5 to clear_refs resets it).
double statusMb(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Gives freed heap back to the system first, so that a step's peak is not that of
// the step before it.
void resetPeakMemory()
{
    malloc_trim(0);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

QStringList makePictures(const QString &folder)
{
    QDir().mkpath(folder);
    QStringList pictures;
    for (int i = 0; i < 8; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("frame%1.jpg").arg(i));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(256, char('a' + i)));
        pictures << path;
    }
    return pictures;
}

// Splitting the widest state keeps every state splittable as long as the range allows.
int widestState(const TModProperty &property)
{
    int widest = 0;
    for (int i = 1; i < int(property.States.size()); ++i) {
        const auto width = [&property](int k) {
            return property.States[size_t(k)]->EndValue - property.States[size_t(k)]->StartValue;
        };
        if (width(i) > width(widest))
            widest = i;
    }
    return widest;
}

void buildEntity(Editor &editor, Size size, const QStringList &pictures)
{
    editor.manager.NewSimpleEntity();
    TModellerEntity &entity = *editor.manager.Entity;
    entity.Name = QStringLiteral("Bench");
    entity.IconFile = pictures.front();
    for (int p = 0; p < size.properties; ++p) {
        TModProperty &property = p == 0 ? *entity.Properties.front() : *entity.AddProperty();
        property.Name = QStringLiteral("p%1").arg(p + 1);
        while (int(property.States.size()) < size.states) {
            if (!property.SplitState(widestState(property))) {
                std::fprintf(stderr, "%d states do not fit the range 0..100\n", size.states);
                std::exit(2);
            }
        }
    }
    RebuildOverview(entity, editor.overview);
    for (int row = 1; row <= editor.overview.GroupCount(); ++row) {
        const int columns = editor.overview.Group(row).CombinationCount();
        for (int column = 1; column <= columns; ++column)
            editor.overview.AssignIconToCombination(column, row,
                                                    pictures[(row + column) % pictures.size()]);
    }
}

double measure(const char *what, qint64 combinations, const QString &file,
              const std::function<bool()> &step)
{
    resetPeakMemory();
    const double before = statusMb("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    const bool done = step();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const double megabytes = double(QFileInfo(file).size()) / 1e6;
    std::printf("  %-9s %s %8.2f s %9.2f us/combination %8.1f MB/s %8.1f MB file"
                " %8.0f MB peak (%.0f MB before)\n",
                what, done ? "  " : "!!", seconds, seconds * 1e6 / double(combinations),
                megabytes / seconds, megabytes, statusMb("VmHWM:"), before);
    std::fflush(stdout);
    return seconds;
}

// The seconds the Python walk reports for its own work, or a negative number.
double olefileWalkSeconds(const QString &mof)
{
    QProcess walk;
    walk.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(OLEFILE_WALK), mof});
    if (!walk.waitForFinished(-1) || walk.exitCode() != 0)
        return -1;
    return walk.readAllStandardOutput().trimmed().toDouble();
}

void bench(Size size, const QTemporaryDir &dir)
{
    const QString program = dir.filePath(QStringLiteral("program/"));
    QDir().mkpath(program);
    const QString xml = dir.filePath(QStringLiteral("lib/Bench.xml"));
    const QString mof = dir.filePath(QStringLiteral("lib/Bench.mof"));
    QDir().mkpath(dir.filePath(QStringLiteral("lib")));
    qint64 combinations = 0;
    {
        Editor writer(program);
        buildEntity(writer, size, makePictures(dir.filePath(QStringLiteral("pictures"))));
        combinations = writer.overview.TotalCombinations();
        std::printf("(%d, %d): %lld combinations\n", size.properties, size.states, combinations);
        measure("save xml", combinations, xml, [&] { return writer.files.SaveEntityXml(xml); });
        measure("save mof", combinations, mof, [&] { return writer.files.SaveEntityMof(mof); });
    }
    const double parse = measure("parse xml", combinations, xml, [&] {
        pugi::xml_document document;
        return bool(document.load_file(QFile::encodeName(xml).constData()));
    });
    double xmlLoad = 0;
    {
        Editor reader(program);
        xmlLoad = measure("load xml", combinations, xml, [&] { return reader.files.LoadEntityFile(xml); });
    }
    double mofLoad = 0;
    {
        Editor reader(program);
        mofLoad = measure("load mof", combinations, mof, [&] { return reader.files.LoadEntityFile(mof); });
    }
    const double walk = olefileWalkSeconds(mof);
    std::printf("  walk mof (python3-olefile) %8.2f s %9.2f us/combination\n", walk,
                walk * 1e6 / double(combinations));
    std::printf("  ratios: load xml / pugixml parse %.2f; load mof / olefile walk %.2f\n",
                xmlLoad / parse, mofLoad / walk);
    std::fflush(stdout);
}

Size parseSize(const QString &text)
{
    const QStringList parts = text.split(u'x');
    return {parts.value(0).toInt(), parts.value(1).toInt()};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStringList sizes = application.arguments().mid(1);
    if (sizes.isEmpty())
        sizes = {QStringLiteral("4x4"), QStringLiteral("6x4"), QStringLiteral("7x4"),
                 QStringLiteral("8x4")};
    for (const QString &text : sizes) {
        const Size size = parseSize(text);
        if (size.properties < 1 || size.states < 1) {
            std::fprintf(stderr, "sizes are PxS, for example 8x4\n");
            return 2;
        }
        QTemporaryDir dir;
        bench(size, dir);
    }
    return 0;
}
