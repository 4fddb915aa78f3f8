#pragma once

#include "shell/EditHistory.h"
#include "shell/EditStep.h"

#include <QObject>

class Tfrmeditor;

// The "Επεξεργασία" menu and its toolbar buttons: undo and redo of the open entity's
// edits, captions naming the step. An undone or redone entity is shown as a load
// shows one: panels, property labels, grid and overview.
class EditCommands : public QObject
{
    Q_OBJECT

public:
    // Created once the window has its entity manager and states views.
    explicit EditCommands(Tfrmeditor &window);

    EditHistory &history() { return m_history; }
    // One step for the edit just made, named by its kind; typing merges into one step.
    void record(EditStep step);

    // Undo and redo follow the history while available; while not (a test in the
    // modeller runs), both stay disabled whatever the history holds.
    void setAvailable(bool available);
    // Re-reads the captions and hints (language texts 190 to 192) and the step names.
    void applyLanguage();

    void menuAnairesiClick();
    void menuEpanalipsiClick();

private:
    static EditHistory::Scope scopeOf(EditStep step);
    void restoreEntity(std::unique_ptr<TModellerEntity> entity);
    void refreshCommands();

    Tfrmeditor &m_window;
    EditHistory m_history;
    bool m_available = true;
};
