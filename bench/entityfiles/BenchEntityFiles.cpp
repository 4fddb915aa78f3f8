// Saves and loads of simple entities with P INTEGER properties of S states each and
// a picture on every combination, through the entity-file code that ostrel-convert
// uses. For each size it prints the combinations, and per file and direction the
// time, the time per combination, the throughput in MB/s and the peak memory
// (resident set) of that step, with the memory held before it.
//
// Run by hand from the build folder, with sizes as PxS (default 4x4 6x4 7x4 8x4):
//     bench/entityfiles/bench_entityfiles 4x4 6x4
// Files go to a temporary folder (TMPDIR) that is removed at the end; 8x4 needs
// about 0.8 GB of disk and, for loading the XML file, about 1.7 GB of memory.

#include "core/LanguageTexts.h"
#include "entityfiles/EntityFiles.h"
#include "entityfiles/EntityOverview.h"
#include "model/EntityManager.h"
#include "tests/support/RecordingUserMessages.h"
#include "views/OverviewCombinations.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <malloc.h>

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
    for (int i = 0; i < 4; ++i) {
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

void measure(const char *what, qint64 combinations, const QString &file,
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
    for (const QString &file : {xml, mof}) {
        Editor reader(program);
        const char *what = file == xml ? "load xml" : "load mof";
        measure(what, combinations, file, [&] { return reader.files.LoadEntityFile(file); });
    }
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
