// Editing a large entity in the editor's window: simple entities of P INTEGER
// properties of S states, saved as a MOF file and opened in a real main window
// (offscreen). Every combination carries the entity's own picture (PxS), which a load
// leaves uncovered, or one of two other pictures drawn at random (PxSm, "mixed"), which
// a load groups into entity states of one picture each. Each figure is one line
// "<size> <figure> <value>", so that a script can compare two runs:
//     load_ms            opening the file in the window, to an idle event loop
//     reader_ms          the entity-file reader's own load of the same file (median of three)
//     load_ratio         load_ms / reader_ms
//     entity_states      the entity states the load made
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
//     next_uncovered_none_ms   the next uncovered combination (F3) when every one has a
//                        picture (this and the next three with PxSm only)
//     next_uncovered_ms  the same when the only combination left without one is just
//                        before the selected one, so the search goes round them all
//     assign_ms          a picture handed to that combination in the overview, with the
//                        coverage line following
//     coverage_line      the coverage line afterwards, as shown
//
// Each size runs in a process of its own. Run by hand from the build folder, with
// sizes as PxS or PxSm (default 6x4 7x4 8x4):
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
#include "views/TmeOverviewKatastaseis.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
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
#include <random>

namespace {

struct Size
{
    int properties = 0;
    int states = 0;
    bool mixed = false; // two pictures other than the entity's, at random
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

QString makePicture(const QString &path, Qt::GlobalColor color)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(color);
    image.save(path, "JPEG");
    return path;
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
    const QStringList others{makePicture(program + "red.jpg", Qt::red),
                             makePicture(program + "blue.jpg", Qt::blue)};
    std::minstd_rand random(17);
    overview.AssignIconsInReadingOrder([&](int) {
        return size.mixed ? others[int(random() % 2)] : picture;
    });
    files.SaveEntityMof(mof);
}

double readerMs(const QString &program, const QString &mof)
{
    // The median of three loads, so that neither side pays alone for what the process
    // loads once (code, plugins) and a passing spike of the machine counts for little.
    std::vector<double> loads;
    for (int i = 0; i < 3; ++i) {
        RecordingUserMessages messages;
        LanguageTexts texts;
        TEntityManager manager(texts, messages);
        OverviewCombinations overview(manager, messages);
        EntityFiles files(manager, overview, program);
        loads.push_back(milliseconds([&] { files.LoadEntityFile(mof); }));
    }
    std::sort(loads.begin(), loads.end());
    return loads[1];
}

class WindowBench
{
public:
    WindowBench(const Size &size, const QString &program, const QString &picture,
                const QString &recovery)
        : m_size(size)
        , m_picture(picture)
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
        print(m_size, "entity_states",
              double(withStates(m_window.entityManager()->Entity.get())->EntityStates.size()));
        const double loaded = residentMb();
        print(m_size, "rss_load_mb", loaded);

        typing();
        edits(loaded);
        coverageCommands();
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

    // Mixed sizes only: there every combination has a picture of its own after the load.
    void coverageCommands()
    {
        if (!m_size.mixed)
            return;
        m_window.btnKatastaseisOntotitasClick();
        views().stopRefreshTimer();
        settle();
        QAction *next = m_window.controls().menuNextUncovered;
        print(m_size, "next_uncovered_none_ms", timedInWindow([next] { next->trigger(); }));

        // The first combination's picture taken away, as removing its entity state does, and
        // recorded, so that the assignment's step holds the assignment alone.
        OverviewCombinations &overview = views().combinations();
        TModEntityKatastasi *first = overview.Combination({1, 1})->EntityState();
        m_window.aboutToEdit();
        views().combinations().ForgetEntityState(first);
        unlinkEntityState(first);
        auto &states = withStates(m_window.entityManager()->Entity.get())->EntityStates;
        states.erase(std::find_if(states.begin(), states.end(),
                                  [first](const auto &state) { return state.get() == first; }));
        m_window.recordEdit(EditStep::StateDeletion);
        views().meOverviewKatastaseis1()->selectCell({2, 1});
        settle();
        print(m_size, "next_uncovered_ms", timedInWindow([next] { next->trigger(); }));
        const OverviewCell found = *overview.CurrentCell();
        print(m_size, "assign_ms", timedInWindow([&] {
                  emit views().meOverviewKatastaseis1()->iconDropped(found, m_picture);
              }));
        std::printf("%s coverage_line %s\n", m_size.name.constData(),
                    qPrintable(m_window.controls().lblCoverage->text()));
        // A forgotten state makes the next refresh place every state again; that one is
        // made here, so that the figures after these are those of an overview built once.
        views().refreshOverview();
        settle();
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
    QString m_picture;
    RecordingUserMessages m_messages;
    Tfrmeditor m_window;
};

void bench(const Size &size)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("program/"));
    QDir().mkpath(program + QStringLiteral("activelibraries/bench"));
    QFile::copy(QStringLiteral(OSTREL_PROGRAM_DIR "/english2.txt"), program + "english2.txt");
    const QString picture = makePicture(dir.filePath(QStringLiteral("frame.jpg")), Qt::black);
    const QString mof = program + QStringLiteral("activelibraries/bench/Bench.mof");
    writeEntity(size, program, picture, mof);
    const double reader = readerMs(program, mof);
    WindowBench(size, program, picture, dir.filePath(QStringLiteral("recovery"))).run(mof, reader);
}

Size parseSize(const QString &text)
{
    const bool mixed = text.endsWith(u'm');
    const QStringList parts = text.chopped(mixed ? 1 : 0).split(u'x');
    return {parts.value(0).toInt(), parts.value(1).toInt(), mixed, text.toLatin1()};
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
            std::fprintf(stderr, "sizes are PxS or PxSm, for example 8x4\n");
            return 2;
        }
        bench(size);
    }
    return 0;
}
