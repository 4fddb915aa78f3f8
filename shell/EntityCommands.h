#pragma once

#include "entityfiles/BusyIndicator.h"
#include "entityfiles/EntityFileForm.h"
#include "entityfiles/EntityFiles.h"
#include "model/Entity.h"
#include "shell/EntityShowing.h"
#include "shell/RecentFiles.h"

#include <QObject>
#include <QString>

#include <optional>

struct EntitySnapshot;

class EntityPanel;
class Tfrmeditor;

// The entity commands of the main window: new entity of the three kinds, load, save
// in place, save as, close, the recent-file list, and the shared operations around
// them (the discard question, ValidateEntity). Every save tells the modeller which
// library changed.
class EntityCommands : public QObject
{
    Q_OBJECT

public:
    // Created once the window has its entity manager and states views.
    EntityCommands(Tfrmeditor &window, EntityPanel &panel);
    ~EntityCommands() override;

    void menuNewPosotikiClick();
    void menuNewStatikiClick();
    void menuNewLogicalClick();
    void LoadMenuClick();
    void LoadEntity(const QString &path);
    // Opens a recovery copy's entity as the entity of its own file (empty when never
    // saved), modified.
    void openRecoveryCopy(const EntitySnapshot &entity, const QString &fileName);
    void SavemenuClick();
    void menuSaveAsClick();
    void N15Click();

    // Asked before the open entity is given up; true when it may be dropped.
    bool askDiscard();
    // The entity has a picture and a valid name; tells the user what is missing.
    bool ValidateEntity();

    void AddRecent(const QString &path);
    void BuildRecentMenu();
    void OpenRecent(int tag);

    // The open entity was given up (ClearEditor): what its saves remembered goes.
    void entityClosed();

    EntityFiles &files() { return m_files; }
    // Rebuilds the overview now when a refresh is due, before a writer reads it.
    void completePendingRefresh();

private:
    // Reports a list of recent files that could not be written, and shows the list.
    void showRecentList(bool written);
    void newEntity(EntityKind kind);
    // Reads the file at path as the entity of fileName and shows it.
    bool openEntity(const QString &path, const QString &fileName);
    // Shows the entity now in the manager as the entity of fileName, unmodified.
    void showOpenedEntity(const QString &fileName, OverviewFilling overview);
    // Save and Save as; each true when a file was written.
    bool save();
    bool saveAs();
    // Writes the current file again: in the MOF form when Save as wrote it so, else as
    // the XML file beside it; sends the library-changed notice.
    bool saveInPlace();
    // Save as's write: the entity under its new name and file in the library, in the
    // chosen form; true when the file was written.
    bool writeUnderNewName(const QString &path, EntityFileForm form, const QString &name,
                           const QString &library);
    bool writeFile(const QString &path, EntityFileForm form);
    // The replace question (language text 183) for a file that is not the entity's own.
    bool replaceIsAgreed();
    // The No answer of the changes warning: the changed entity over its own file, in
    // the form its extension names, keeping its identifier.
    bool overwriteCurrentFile();
    // One round of Save as: whether a file was written, or none when the user refused
    // to replace an existing file and the save dialog is to come back.
    std::optional<bool> saveAsRound();
    void libraryChanged();
    void showEntityPage();

    Tfrmeditor &m_window;
    EntityPanel &m_panel;
    std::unique_ptr<BusyIndicator> m_busy;
    EntityFiles m_files;
    RecentFiles m_recent;
    // The MOF file that Save as wrote for the open entity, which Save in place keeps in
    // that form; empty when none.
    QString m_mofFromSaveAs;
};
