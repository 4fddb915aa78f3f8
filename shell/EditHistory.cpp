#include "shell/EditHistory.h"

#include "model/EntityManager.h"

#include <QDebug>
#include <QSignalBlocker>
#include <QUndoCommand>

// What one step holds: the entity before and after one user action.
struct StepValues
{
    EntitySnapshotParts before;
    EntitySnapshotParts after;
    int captionKey = 0;
    EditHistory::Merge merge = EditHistory::Merge::Separate;
};

class HistoryStep : public QUndoCommand
{
public:
    HistoryStep(EditHistory &history, StepValues values, const QString &caption)
        : HistoryStep(history, std::move(values), caption, -1)
    {
    }
    // A step pushed anew keeps the size it was counted at (bytes), not counted again.
    HistoryStep(EditHistory &history, StepValues values, const QString &caption, qint64 bytes)
        : QUndoCommand(caption)
        , m_history(history)
        , m_values(std::move(values))
        , m_bytes(bytes >= 0 ? bytes : m_values.after.bytesBeyond(m_values.before))
    {
    }

    void undo() override
    {
        if (!m_history.m_rebuilding)
            m_history.apply(m_values.before);
    }

    void redo() override
    {
        // Pushing redoes a step at once, but the command has already made its change.
        if (m_done) {
            m_done = false;
            return;
        }
        if (!m_history.m_rebuilding)
            m_history.apply(m_values.after);
    }

    // Steps pushed anew after the oldest were dropped were merged already.
    int id() const override { return m_history.m_rebuilding ? -1 : int(m_values.merge); }

    bool mergeWith(const QUndoCommand *other) override
    {
        m_values.after = static_cast<const HistoryStep *>(other)->m_values.after;
        m_bytes = m_values.after.bytesBeyond(m_values.before);
        // Typing a name and then taking it back again leaves nothing to undo.
        setObsolete(m_values.after == m_values.before);
        return true;
    }

    int captionKey() const { return m_values.captionKey; }
    qint64 bytes() const { return m_bytes; }
    StepValues takeValues() { return std::move(m_values); }

private:
    EditHistory &m_history;
    StepValues m_values;
    qint64 m_bytes = 0;
    bool m_done = true;
};

namespace {

HistoryStep *stepAt(const QUndoStack &stack, int index)
{
    return static_cast<HistoryStep *>(const_cast<QUndoCommand *>(stack.command(index)));
}

} // namespace

EditHistory::EditHistory(TEntityManager &manager, Restore restore, QObject *parent)
    : QObject(parent)
    , m_manager(manager)
    , m_restore(std::move(restore))
{
    connect(&m_stack, &QUndoStack::cleanChanged, this, &EditHistory::cleanChanged);
}

EditHistory::~EditHistory()
{
    if (m_firstSnapshot.valid())
        m_firstSnapshot.wait();
    // The stack clears itself as it goes and would tell its listeners, which may be
    // going already.
    m_stack.blockSignals(true);
}

void EditHistory::reset()
{
    aboutToChange();
    // A stack that was not clean tells of its new save point itself (cleanChanged).
    const bool wasClean = m_stack.isClean();
    m_stack.clear();
    m_current.reset();
    if (m_manager.Entity)
        takeFirstSnapshot();
    if (wasClean)
        emit savePointReached();
}

void EditHistory::takeFirstSnapshot()
{
    const TModellerEntity &entity = *m_manager.Entity;
    const ModelContext &context = m_manager.context();
    const TModellerSimpleEntity *withEntityStates = withStates(&entity);
    if (!withEntityStates || withEntityStates->EntityStates.size() < WorkerSnapshotStates) {
        m_current = EntitySnapshotParts::of(entity, context);
        return;
    }
    // Opening a large file would otherwise hold the window as long again as a third
    // of the reading; the user rarely edits within the few milliseconds it takes.
    m_firstSnapshot = std::async(std::launch::async, [&entity, &context] {
        return EntitySnapshotParts::of(entity, context);
    });
}

void EditHistory::aboutToChange() const
{
    if (!m_firstSnapshot.valid())
        return;
    try {
        m_current = m_firstSnapshot.get();
    } catch (const std::exception &) {
        // What failed on the worker (memory, most likely) is tried once more here, where a
        // failure reaches the command as a snapshot taken at once would.
        m_current = EntitySnapshotParts::of(*m_manager.Entity, m_manager.context());
    }
}

void EditHistory::resetUnsaved()
{
    reset();
    m_stack.resetClean();
    m_manager.Modified = true;
}

void EditHistory::renameSteps(const std::function<QString(int)> &captionOf)
{
    for (int i = 0; i < m_stack.count(); ++i) {
        HistoryStep *step = stepAt(m_stack, i);
        step->setText(captionOf(step->captionKey()));
    }
}

void EditHistory::record(const QString &caption, int captionKey, Merge merge, Scope scope)
{
    // A command that changed the entity without asking first may have changed it while
    // the first snapshot was read: its step may be missing or wrong.
    if (m_firstSnapshot.valid())
        qWarning("EditHistory: an edit was recorded that did not call aboutToChange first");
    aboutToChange();
    if (m_restoring || !m_current || !m_manager.Entity)
        return;
    EntitySnapshotParts after =
        EntitySnapshotParts::of(*m_manager.Entity, m_manager.context(), *m_current, scope);
    if (after == *m_current) {
        // The command set Modified for a change that did not happen.
        m_manager.Modified = !m_stack.isClean();
        return;
    }
    EntitySnapshotParts before = std::exchange(*m_current, after);
    m_stack.push(new HistoryStep(*this, {std::move(before), std::move(after), captionKey, merge},
                                 caption));
    keepWithinBudget();
}

void EditHistory::markSaved()
{
    aboutToChange();
    m_manager.Modified = false;
    // A save may have changed what the entity holds (its pictures' paths).
    if (m_manager.Entity && m_current)
        m_current = EntitySnapshotParts::of(*m_manager.Entity, m_manager.context(), *m_current,
                                            Scope::Everything);
    const bool wasClean = m_stack.isClean();
    m_stack.setClean();
    if (wasClean)
        emit savePointReached();
}

void EditHistory::setBudget(qint64 bytes)
{
    m_budget = bytes;
    keepWithinBudget();
}

qint64 EditHistory::bytesHeld() const
{
    qint64 bytes = 0;
    for (int i = 0; i < m_stack.count(); ++i)
        bytes += stepAt(m_stack, i)->bytes();
    return bytes;
}

void EditHistory::keepWithinBudget()
{
    qint64 bytes = bytesHeld();
    int dropped = 0;
    while (bytes > m_budget && dropped < m_stack.count() - 1)
        bytes -= stepAt(m_stack, dropped++)->bytes();
    if (dropped > 0)
        dropOldestSteps(dropped);
}

void EditHistory::dropOldestSteps(int count)
{
    struct Kept
    {
        StepValues values;
        QString caption;
        qint64 bytes = 0;
    };
    std::vector<Kept> kept;
    for (int i = count; i < m_stack.count(); ++i) {
        HistoryStep *step = stepAt(m_stack, i);
        kept.push_back({step->takeValues(), step->text(), step->bytes()});
    }
    const int index = m_stack.index() - count;
    const int clean = m_stack.cleanIndex() - count;
    // Nothing changes for the listeners: the same steps around the current one.
    const QSignalBlocker quiet(m_stack);
    m_rebuilding = true;
    m_stack.clear();
    for (Kept &step : kept)
        m_stack.push(new HistoryStep(*this, std::move(step.values), step.caption, step.bytes));
    if (clean >= 0) {
        while (m_stack.index() > clean)
            m_stack.undo();
        m_stack.setClean();
    } else {
        m_stack.resetClean();
    }
    while (m_stack.index() < index)
        m_stack.redo();
    while (m_stack.index() > index)
        m_stack.undo();
    m_rebuilding = false;
}

void EditHistory::apply(const EntitySnapshotParts &snapshot)
{
    aboutToChange();
    m_restoring = true;
    const bool fieldsOnly =
        m_manager.Entity && m_current && snapshot.sharesStructureWith(*m_current);
    m_current = snapshot;
    if (fieldsOnly) {
        snapshot.applyFields(*m_manager.Entity);
        m_restore(nullptr);
    } else {
        // The identifier is the entity's identity for the modeller, which a Save as
        // renews; going back over an edit must not give the entity its old one again.
        const QString guid = m_manager.Entity ? m_manager.Entity->Guid : NewEntityGuid();
        m_restore(snapshot.restore(m_manager.context(), guid));
    }
    m_restoring = false;
}

void EditHistory::cleanChanged(bool clean)
{
    m_manager.Modified = !clean;
    if (clean)
        emit savePointReached();
}
