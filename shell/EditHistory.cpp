#include "shell/EditHistory.h"

#include "model/EntityManager.h"

#include <QUndoCommand>

// One step: the entity before and after one user action.
class SnapshotStep : public QUndoCommand
{
public:
    SnapshotStep(EditHistory &history, EntitySnapshot before, EntitySnapshot after,
                 const QString &caption, int captionKey, EditHistory::Merge merge)
        : QUndoCommand(caption)
        , captionKey(captionKey)
        , m_history(history)
        , m_before(std::move(before))
        , m_after(std::move(after))
        , m_merge(merge)
    {
    }

    void undo() override { m_history.apply(m_before); }

    void redo() override
    {
        // Pushing redoes a step at once, but the command has already made its change.
        if (m_done) {
            m_done = false;
            return;
        }
        m_history.apply(m_after);
    }

    int id() const override { return int(m_merge); }

    bool mergeWith(const QUndoCommand *other) override
    {
        m_after = static_cast<const SnapshotStep *>(other)->m_after;
        // Typing a name and then taking it back again leaves nothing to undo.
        setObsolete(m_after == m_before);
        return true;
    }

    const int captionKey;

private:
    EditHistory &m_history;
    EntitySnapshot m_before;
    EntitySnapshot m_after;
    EditHistory::Merge m_merge;
    bool m_done = true;
};

EditHistory::EditHistory(TEntityManager &manager, Restore restore, QObject *parent)
    : QObject(parent)
    , m_manager(manager)
    , m_restore(std::move(restore))
{
    connect(&m_stack, &QUndoStack::cleanChanged, this, &EditHistory::cleanChanged);
}

EditHistory::~EditHistory()
{
    // The stack clears itself as it goes and would tell its listeners, which may be
    // going already.
    m_stack.blockSignals(true);
}

void EditHistory::reset()
{
    // A stack that was not clean tells of its new save point itself (cleanChanged).
    const bool wasClean = m_stack.isClean();
    m_stack.clear();
    m_current.reset();
    if (m_manager.Entity)
        m_current = EntitySnapshot::of(*m_manager.Entity, m_manager.context());
    if (wasClean)
        emit savePointReached();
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
        auto *step = static_cast<SnapshotStep *>(const_cast<QUndoCommand *>(m_stack.command(i)));
        step->setText(captionOf(step->captionKey));
    }
}

void EditHistory::record(const QString &caption, int captionKey, Merge merge)
{
    if (m_restoring || !m_current || !m_manager.Entity)
        return;
    EntitySnapshot after = EntitySnapshot::of(*m_manager.Entity, m_manager.context());
    if (after == *m_current)
        return;
    EntitySnapshot before = std::exchange(*m_current, after);
    m_stack.push(new SnapshotStep(*this, std::move(before), std::move(after), caption, captionKey,
                                  merge));
}

void EditHistory::markSaved()
{
    m_manager.Modified = false;
    if (m_manager.Entity)
        m_current = EntitySnapshot::of(*m_manager.Entity, m_manager.context());
    const bool wasClean = m_stack.isClean();
    m_stack.setClean();
    if (wasClean)
        emit savePointReached();
}

void EditHistory::apply(const EntitySnapshot &snapshot)
{
    m_restoring = true;
    m_current = snapshot;
    // The identifier is the entity's identity for the modeller, which a Save as
    // renews; going back over an edit must not give the entity its old one again.
    if (m_manager.Entity)
        m_current->Guid = m_manager.Entity->Guid;
    m_restore(*m_current);
    m_restoring = false;
}

void EditHistory::cleanChanged(bool clean)
{
    m_manager.Modified = !clean;
    if (clean)
        emit savePointReached();
}
