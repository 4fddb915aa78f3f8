#pragma once

#include "model/EntitySnapshotParts.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <future>
#include <memory>
#include <optional>

class TEntityManager;

// The undo history of the open entity. Every editing command, once it has changed
// the entity, records one step; the step holds the entity before and after it as
// snapshots whose unchanged parts are shared with their neighbours, so no command
// has to know how to reverse itself, and a step costs memory and time in proportion
// to what its edit may change (a rename: its texts). Modified follows the stack's
// save point. Beyond a memory budget the oldest steps are dropped.
//
// No widget here: what an undo or redo shows is left to the restore function.
class EditHistory : public QObject
{
    Q_OBJECT

public:
    // Gets a new entity to put in place of the manager's and show, or nullptr when
    // only the fields of the entity in place (name, picture, description) changed.
    using Restore = std::function<void(std::unique_ptr<TModellerEntity> entity)>;
    using Scope = EntitySnapshotParts::Scope;

    // Consecutive steps of one kind other than Separate become one step (typing a
    // name letter by letter is one change of the name).
    enum class Merge { Separate = -1, Name = 1, Description = 2 };

    static constexpr qint64 DefaultBudgetBytes = qint64(256) << 20;

    // The manager must outlive the history.
    EditHistory(TEntityManager &manager, Restore restore, QObject *parent = nullptr);
    ~EditHistory() override;

    QUndoStack &stack() { return m_stack; }

    // Starts an empty history for the entity now open (or for no entity); this is
    // its save point. A large entity's first snapshot is taken on a worker thread,
    // which only reads it, until aboutToChange.
    void reset();
    // Every command calls this before it changes the entity, and so does whatever
    // replaces or closes it: it waits for the first snapshot, if it is still being
    // taken, so that nothing changes the entity while that is read.
    void aboutToChange() const;
    // As reset, for an entity that differs from its file: no state of the history
    // is its save point, so it stays modified.
    void resetUnsaved();
    // One step named caption, from the entity as the last step left it to the entity
    // now, reading only what scope says the edit may have changed; nothing when the
    // entity is unchanged (its identifier does not count, and Modified then follows
    // the save point again), while a step is being undone or redone, or before reset
    // has seen an entity.
    // captionKey names the caption's language text, so renameSteps can follow a change
    // of language.
    void record(const QString &caption, int captionKey, Merge merge = Merge::Separate,
                Scope scope = Scope::Everything);
    // Names every step anew from its caption key.
    void renameSteps(const std::function<QString(int)> &captionOf);
    // The entity as it is now has been saved.
    void markSaved();

    // The steps' memory, as far as they do not share it; beyond the budget the oldest
    // steps go (the newest always stays).
    void setBudget(qint64 bytes);
    qint64 bytesHeld() const;

    // The entity as the last step, reset, save or undo left it (every edit records a
    // step), or nullptr before reset has seen an entity.
    const EntitySnapshotParts *current() const
    {
        aboutToChange();
        return m_current ? &*m_current : nullptr;
    }

    // Whether the entity is as it was last saved (or given up); unsaved work otherwise,
    // even where Modified was cleared without a save.
    bool atSavePoint() const { return m_stack.isClean(); }

signals:
    // The entity is back at its save point, or was given up: no unsaved work is left.
    void savePointReached();

private:
    friend class HistoryStep;
    // Entities of fewer entity states are read at once.
    static constexpr size_t WorkerSnapshotStates = 4096;
    void takeFirstSnapshot();
    void apply(const EntitySnapshotParts &snapshot);
    void cleanChanged(bool clean);
    void keepWithinBudget();
    // QUndoStack cannot forget its oldest commands, so the others are pushed anew,
    // with the current step and the save point where they were.
    void dropOldestSteps(int count);

    TEntityManager &m_manager;
    Restore m_restore;
    QUndoStack m_stack;
    // The entity as the history last saw it; while m_firstSnapshot is being taken,
    // it is that snapshot's to fill.
    mutable std::optional<EntitySnapshotParts> m_current;
    mutable std::future<EntitySnapshotParts> m_firstSnapshot;
    qint64 m_budget = DefaultBudgetBytes;
    bool m_restoring = false;
    bool m_rebuilding = false;
};
