// Editing a large entity in the editor's window: simple entities of P INTEGER
// properties of S states, one picture on every combination, saved as a MOF file and
// opened in a real main window (offscreen). Each figure is one line
// "<size> <figure> <value>", so that a script can compare two runs:
//     load_ms            opening the file in the window, to an idle event loop
//     reader_ms          the entity-file reader's own load of the same file
//     load_ratio         load_ms / reader_ms
//     keystroke_ms       one key typed in the name field (mean of several)
//     rename_step_kb     heap taken by one undo step of a rename (mean of 200 steps)
//     undo_rename_ms, redo_rename_ms
//     state_edit_ms      renaming one property state and recording its step
//     rss_load_mb, rss_edits_mb, edits_ratio   memory after the load and after 100
//                        renames and 20 state edits, and their ratio; renames_done and
//                        state_edits_done say how many were made before the process
//                        passed 4 GB, where the loop stops
//     add_state_ms, delete_state_ms, add_property_ms, delete_property_ms
//     refresh_ms         the overview's refresh after the state was added
//     refresh_delete_state_ms, refresh_delete_property_ms   the overview's refresh
//                        after the state, and after the property, was deleted
//     gui_hold_ms        the time the window waits for a recovery write after a
//                        change (the entity handed to the writer's thread)
//     undo_delete_property_ms, redo_delete_property_ms
//
// Each size runs in a process of its own. Run by hand from the build folder, with
// sizes as PxS (default 6x4 7x4 8x4):
//     QT_QPA_PLATFORM=offscreen bench/editing/bench_editing 6x4
// Files go to a temporary folder (TMPDIR), removed at the end.

#include "entityfiles/EntityFiles.h"
#include "entityfiles/EntityOverview.h"
#include "model/EntityManager.h"
#include "shell/EditCommands.h"
#include "shell/EntityCommands.h"
#include "shell/PropertyCommands.h"
#include "shell/RecoveryKeeper.h"
#include "shell/Tfrmeditor.h"
#include "tests/support/RecordingUserMessages.h"
#include "views/OverviewCombinations.h"
#include "views/StatesViews.h"
#include "views/TmeKatastaseis.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

struct Size
{
    int properties = 0;
    int states = 0;
    QByteArray name;
};

constexpr int RenameSteps = 100;
constexpr int StateEdits = 20;
constexpr int TimedKeys = 5;
// The old history took a whole copy of the entity per step; the edit loop stops
// before it exhausts the machine.
constexpr double EditLoopLimitMb = 4000;

double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

double heapKb()
{
    return double(mallinfo2().uordblks) / 1024.0;
}

void print(const Size &size, const char *figure, double value)
{
    std::printf("%s %s %.*f\n", size.name.constData(), figure, value < 10 ? 2 : 0, value);
    std::fflush(stdout);
}

double milliseconds(const std::function<void()> &step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Lets the window finish what the step queued (repaints, queued calls), as the
// user's next event would wait for it.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

double timedInWindow(const std::function<void()> &step)
{
    return milliseconds([&step] {
        step();
        settle();
    });
}

// The entity, built through the model and the overview, written as a MOF file.
void writeEntity(const Size &size, const QString &program, const QString &picture,
                 const QString &mof)
{
    RecordingUserMessages messages;
    LanguageTexts texts;
    TEntityManager manager(texts, messages);
    OverviewCombinations overview(manager, messages);
    EntityFiles files(manager, overview, program);
    manager.NewSimpleEntity();
    TModellerEntity &entity = *manager.Entity;
    entity.Name = QStringLiteral("Bench");
    entity.IconFile = picture;
    for (int p = 0; p < size.properties; ++p) {
        TModProperty &property = p == 0 ? *entity.Properties.front() : *entity.AddProperty();
        property.Name = QStringLiteral("p%1").arg(p + 1);
        // Splitting the last state halves the widest one, so 0..100 holds them all.
        while (int(property.States.size()) < size.states)
            property.SplitState(int(property.States.size()) - 1);
    }
    RebuildOverview(entity, overview);
    overview.AssignIconsInReadingOrder([&picture](int) { return picture; });
    files.SaveEntityMof(mof);
}

double readerMs(const QString &program, const QString &mof)
{
    RecordingUserMessages messages;
    LanguageTexts texts;
    TEntityManager manager(texts, messages);
    OverviewCombinations overview(manager, messages);
    EntityFiles files(manager, overview, program);
    return milliseconds([&] { files.LoadEntityFile(mof); });
}

class WindowBench
{
public:
    WindowBench(const Size &size, const QString &program, const QString &recovery)
        : m_size(size)
        , m_window(EditorStart{program, {}, {}, recovery}, &m_messages)
    {
        m_window.show();
        settle();
    }

    void run(const QString &mof, double reader)
    {
        const double load = timedInWindow([&] { m_window.entityCommands()->LoadEntity(mof); });
        views().stopRefreshTimer();
        print(m_size, "load_ms", load);
        print(m_size, "reader_ms", reader);
        print(m_size, "load_ratio", load / reader);
        const double loaded = residentMb();
        print(m_size, "rss_load_mb", loaded);

        typing();
        edits(loaded);
        stateCommands();
        propertyCommands();
    }

private:
    void typing()
    {
        QLineEdit *name = m_window.controls().edtentityname;
        name->setFocus();
        double typed = 0;
        for (int i = 0; i < TimedKeys; ++i)
            typed += timedInWindow([name] { QTest::keyClick(name, Qt::Key_B); });
        print(m_size, "keystroke_ms", typed / TimedKeys);
        print(m_size, "undo_rename_ms", timedInWindow([this] { stack().undo(); }));
        print(m_size, "redo_rename_ms", timedInWindow([this] { stack().redo(); }));
    }

    // Renames as separate steps (a description key between them ends each), then
    // state edits as the state dialog's OK records them.
    void edits(double loaded)
    {
        QLineEdit *name = m_window.controls().edtentityname;
        QPlainTextEdit *description = m_window.controls().Memdescription;
        malloc_trim(0);
        const double heap = heapKb();
        int renamed = 0;
        for (; renamed < RenameSteps && residentMb() < EditLoopLimitMb; ++renamed) {
            QTest::keyClick(name, Qt::Key_C);
            QTest::keyClick(description, Qt::Key_D);
        }
        settle();
        print(m_size, "renames_done", renamed);
        // Each round is a step of the name and one of the description.
        print(m_size, "rename_step_kb", (heapKb() - heap) / std::max(1, 2 * renamed));
        TModProperty &property = *m_window.entityManager()->Entity->Properties.front();
        double edited = 0;
        int edits = 0;
        for (; edits < StateEdits && residentMb() < EditLoopLimitMb; ++edits) {
            edited += timedInWindow([&] {
                property.States.front()->Name = QStringLiteral("edited %1").arg(edits);
                m_window.entityManager()->Modified = true;
                m_window.recordEdit(EditStep::StateEdit);
            });
        }
        print(m_size, "state_edits_done", edits);
        print(m_size, "state_edit_ms", edits > 0 ? edited / edits : 0);
        malloc_trim(0);
        const double after = residentMb();
        print(m_size, "rss_edits_mb", after);
        print(m_size, "edits_ratio", after / loaded);
        recoveryWrite();
    }

    // A change since the last hand-over, so that the write takes the entity anew.
    void recoveryWrite()
    {
        QTest::keyClick(m_window.controls().edtentityname, Qt::Key_E);
        settle();
        print(m_size, "gui_hold_ms", milliseconds([this] { m_window.recovery().writeNow(); }));
        m_window.recovery().waitForWrites();
    }

    void stateCommands()
    {
        m_window.btnKatastaseisOntotitasClick();
        TmeKatastaseis &grid = *views().strgrKatastaseisOntotitas();
        const EditorControls &c = m_window.controls();
        grid.selectCell(1, 1);
        print(m_size, "add_state_ms",
              timedInWindow([&c] { c.btnAddNewKatastasiIdiotitas->click(); }));
        views().stopRefreshTimer();
        print(m_size, "refresh_ms", timedInWindow([this] { views().refreshOverview(); }));
        // The state that was split holds entity states; the new one before it none.
        grid.selectCell(2, 1);
        print(m_size, "delete_state_ms",
              timedInWindow([&c] { c.btnDeleteSelectedKatastasiIdiotitas->click(); }));
        views().stopRefreshTimer();
        print(m_size, "refresh_delete_state_ms",
              timedInWindow([this] { views().refreshOverview(); }));
    }

    void propertyCommands()
    {
        m_window.btnDiaxeirisiOntotitasClick();
        PropertyCommands &commands = m_window.propertyCommands();
        print(m_size, "add_property_ms",
              timedInWindow([&commands] { commands.btnNeaIdiotitaClick(); }));
        views().stopRefreshTimer();
        stack().undo();
        settle();
        m_window.SelectedProperty = 0;
        m_messages.answerNext(UserMessages::Answer::Yes);
        print(m_size, "delete_property_ms",
              timedInWindow([&commands] { commands.menuDiagrafiIdiotitasClick(); }));
        views().stopRefreshTimer();
        print(m_size, "refresh_delete_property_ms",
              timedInWindow([this] { views().refreshOverview(); }));
        print(m_size, "undo_delete_property_ms", timedInWindow([this] { stack().undo(); }));
        print(m_size, "redo_delete_property_ms", timedInWindow([this] { stack().redo(); }));
    }

    StatesViews &views() const { return *m_window.statesViews(); }
    QUndoStack &stack() const { return m_window.editCommands()->history().stack(); }

    Size m_size;
    RecordingUserMessages m_messages;
    Tfrmeditor m_window;
};

void bench(const Size &size)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("program/"));
    QDir().mkpath(program + QStringLiteral("activelibraries/bench"));
    QFile::copy(QStringLiteral(OSTREL_PROGRAM_DIR "/english2.txt"), program + "english2.txt");
    const QString picture = dir.filePath(QStringLiteral("frame.jpg"));
    QImage(8, 8, QImage::Format_RGB32).save(picture, "JPEG");
    const QString mof = program + QStringLiteral("activelibraries/bench/Bench.mof");
    writeEntity(size, program, picture, mof);
    const double reader = readerMs(program, mof);
    WindowBench(size, program, dir.filePath(QStringLiteral("recovery"))).run(mof, reader);
}

Size parseSize(const QString &text)
{
    const QStringList parts = text.split(u'x');
    return {parts.value(0).toInt(), parts.value(1).toInt(), text.toLatin1()};
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QStringList sizes = application.arguments().mid(1);
    if (sizes.isEmpty())
        sizes = {QStringLiteral("6x4"), QStringLiteral("7x4"), QStringLiteral("8x4")};
    // Each size in a process of its own, so that its memory figures start from nothing.
    if (sizes.size() > 1) {
        for (const QString &text : sizes) {
            if (QProcess::execute(application.applicationFilePath(), {text}) != 0)
                return 1;
        }
        return 0;
    }
    for (const QString &text : sizes) {
        const Size size = parseSize(text);
        if (size.properties < 1 || size.states < 1) {
            std::fprintf(stderr, "sizes are PxS, for example 8x4\n");
            return 2;
        }
        bench(size);
    }
    return 0;
}
