#pragma once

#include "model/EntitySnapshot.h"
#include "shell/RecoveryCopy.h"

#include <QObject>
#include <QTimer>

#include <optional>

class Tfrmeditor;

// Keeps a recovery copy of the open entity's unsaved work: written on a timer while
// the entity is modified and when the editor is ended by a signal it can catch,
// removed when the entity is back at its save point or given up and at a clean end.
// At the next start it offers to restore a copy that an editor left behind.
class RecoveryKeeper : public QObject
{
    Q_OBJECT

public:
    // root: the user's recovery folder; empty, or an interval of 0, keeps no copies.
    RecoveryKeeper(Tfrmeditor &window, const QString &root, int intervalSeconds);

    // Before anything else of the first show (in modeller mode before the link
    // starts): asks about each copy left behind, newest first, with the texts of the
    // language file. No deletes the copy; the first Yes is kept for start().
    void askToRestore(const QString &languageFile);
    // Once the entity commands exist: opens the copy chosen, as a modified entity
    // under its own name and file, and starts the timer.
    void start();
    // Writes the copy now if the open entity has unsaved work, else removes it.
    void writeNow();

    const QTimer &timer() const { return m_timer; }

private:
    void openChosenCopy();
    void writeFailed(const QString &reason);

    Tfrmeditor &m_window;
    QString m_root;
    RecoveryCopy m_copy;
    QTimer m_timer;
    std::optional<RecoveryCopy::Left> m_chosen;
    std::optional<EntitySnapshot> m_written;
    bool m_failureShown = false;
};

// For the window's life, SIGTERM and SIGHUP write the recovery copy and then end the
// program as the signal would have.
void writeRecoveryCopyOnTermination(Tfrmeditor &window);
