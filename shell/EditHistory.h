#pragma once

#include "model/EntitySnapshot.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <optional>

class TEntityManager;

// The undo history of the open entity. Every editing command, once it has changed
// the entity, records one step; the step holds snapshots of the entity before and
// after it, so undo and redo bring back a whole entity and no command has to know
// how to reverse itself. Modified follows the stack's save point.
//
// No widget here: what an undo or redo shows is left to the restore function, which
// gets the snapshot to put in place of the manager's entity.
class EditHistory : public QObject
{
    Q_OBJECT

public:
    using Restore = std::function<void(const EntitySnapshot &)>;

    // Consecutive steps of one kind other than Separate become one step (typing a
    // name letter by letter is one change of the name).
    enum class Merge { Separate = -1, Name = 1, Description = 2 };

    // The manager must outlive the history.
    EditHistory(TEntityManager &manager, Restore restore, QObject *parent = nullptr);
    ~EditHistory() override;

    QUndoStack &stack() { return m_stack; }

    // Starts an empty history for the entity now open (or for no entity); this is
    // its save point.
    void reset();
    // As reset, for an entity that differs from its file: no state of the history
    // is its save point, so it stays modified.
    void resetUnsaved();
    // One step named caption, from the entity as the last step left it to the entity
    // now; nothing when the entity is unchanged, while a step is being undone or
    // redone, or before reset has seen an entity.
    // captionKey names the caption's language text, so renameSteps can follow a change
    // of language.
    void record(const QString &caption, int captionKey, Merge merge = Merge::Separate);
    // Names every step anew from its caption key.
    void renameSteps(const std::function<QString(int)> &captionOf);
    // The entity as it is now has been saved.
    void markSaved();

    // Whether the entity is as it was last saved (or given up); unsaved work otherwise,
    // even where Modified was cleared without a save.
    bool atSavePoint() const { return m_stack.isClean(); }

signals:
    // The entity is back at its save point, or was given up: no unsaved work is left.
    void savePointReached();

private:
    friend class SnapshotStep;
    void apply(const EntitySnapshot &snapshot);
    void cleanChanged(bool clean);

    TEntityManager &m_manager;
    Restore m_restore;
    QUndoStack m_stack;
    std::optional<EntitySnapshot> m_current;
    bool m_restoring = false;
};
