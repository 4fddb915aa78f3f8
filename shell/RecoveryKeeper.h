#pragma once

#include "shell/RecoveryCopy.h"
#include "shell/RecoveryWriter.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <optional>

class LanguageTexts;
class Tfrmeditor;

// Keeps a recovery copy of the open entity's unsaved work: handed to the writer's
// thread shortly after each change and written there on a timer while there is
// unsaved work and when the editor is ended by a signal it can catch, removed when the entity is back at its save point or given up
// and at a clean end. At the next start it offers to restore a copy that an editor
// left behind.
class RecoveryKeeper : public QObject
{
    Q_OBJECT

public:
    // root: the user's recovery folder (empty keeps no copies and offers none);
    // an interval of 0 writes no copies.
    RecoveryKeeper(Tfrmeditor &window, const QString &root, int intervalSeconds);

    // Once the language file is applied (and in modeller mode the link started): asks
    // about each copy left behind, newest first. No deletes the copy; the first Yes is
    // kept for start(). A copy that cannot be read is told of and left where it is.
    void askToRestore();
    // Once the entity commands exist: opens the copy chosen, as a modified entity
    // under its own name and file, and starts the timer.
    void start();
    // Hands the open entity to the writer if it changed since it was last handed
    // (or tells it that no unsaved work is left), and has it written.
    void writeNow();
    // Returns once the writes asked for are done.
    void waitForWrites() { m_writer.waitForWrites(); }
    // For the window's life, SIGTERM and SIGHUP write the copy and then end the
    // program as the signal would have.
    void writeOnTermination() { m_writer.writeOnTermination(); }

    const QTimer &timer() const { return m_timer; }

private:
    // What the writer was last handed.
    enum class Handed { Unknown, NoWork, Entity };

    bool hasUnsavedWork() const;
    void handOver();
    void openChosenCopy();
    void writeFailed(const QString &reason);

    Tfrmeditor &m_window;
    QString m_root;
    bool m_writes;
    RecoveryWriter m_writer;
    QTimer m_timer;
    QTimer m_handOverDelay;
    std::optional<RecoveryCopy::Left> m_chosen;
    // Counts the changes of the history, so that an unchanged entity is not handed again.
    quint64 m_changes = 0;
    quint64 m_handedAt = 0;
    Handed m_handed = Handed::Unknown;
    bool m_failureShown = false;
};

// The recovery question's date, in the language of the language file applied.
QString recoveryDate(const QDateTime &written, const QString &languageFile);
// The recovery question for a copy, worded by language text 204.
QString recoveryQuestion(const LanguageTexts &texts, const QString &languageFile,
                         const RecoveryImage &image, const QDateTime &written);

// For the window's life, SIGTERM and SIGHUP write the recovery copy and then end the
// program as the signal would have.
void writeRecoveryCopyOnTermination(Tfrmeditor &window);
