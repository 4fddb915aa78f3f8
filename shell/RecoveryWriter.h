#pragma once

#include "model/EntitySnapshot.h"
#include "model/EntitySnapshotParts.h"
#include "shell/RecoveryCopy.h"

#include <QMutex>
#include <QObject>
#include <QThread>
#include <QWaitCondition>

#include <optional>

// Writes the recovery copy on a thread of its own, so that the window never waits
// for a write: the window hands it snapshots (shared parts, so handing one costs the
// window next to nothing; the whole copy is made here), and it writes the last one handed
// when asked to. While writeOnTermination is on, SIGTERM and SIGHUP are read on
// that thread too, so that the copy is written even while the window is busy:
// it asks the window for a fresh snapshot, waits a moment for it, writes what it
// has and ends the program as the signal would. Windowless.
class RecoveryWriter : public QObject
{
    Q_OBJECT

public:
    explicit RecoveryWriter(const QString &root, QObject *parent = nullptr);
    // Waits for the write in progress and a removal asked for, so that a clean end
    // leaves nothing.
    ~RecoveryWriter() override;

    // The entity as it is now, with its identifier, to be written at the next write().
    // Any thread.
    void hand(EntitySnapshotParts entity, QString guid, QString fileName);
    // No unsaved work: the copy goes at the next write().
    void handNothing();
    // The window's answer to snapshotWanted: it has handed what it has.
    void handedAll();
    // Writes (or removes) what was handed last, unless that is done already.
    void write();
    // Returns once everything asked before is done.
    void waitForWrites();

    // Before any write: takes a left copy over (RecoveryCopy::adopt).
    std::optional<EntitySnapshot> adopt(const RecoveryCopy::Left &copy);

    // From now on, SIGTERM and SIGHUP write the copy and end the program.
    void writeOnTermination();

signals:
    // Emitted on the writer's thread; connect with a queued connection.
    void writeFailed(const QString &reason);
    void written();
    // The writer wants the entity as it is now, for a termination's copy.
    void snapshotWanted();

private:
    struct Work
    {
        std::optional<EntitySnapshotParts> entity; // nothing: remove the copy
        QString guid;
        QString fileName;
    };

    void handWork(Work work);
    void doPendingWork();
    void endBySignal(int signal);

    QThread m_thread;
    QObject *m_worker; // lives on m_thread
    QMutex m_mutex;
    QWaitCondition m_answered;
    std::optional<Work> m_pending;
    int m_answers = 0;
    RecoveryCopy m_copy; // used on m_thread only, once it runs
};
