#include "shell/EntityCommands.h"

#include "core/LanguageTexts.h"
#include "core/UserMessages.h"
#include "entityfiles/EntityFileForm.h"
#include "entityfiles/EntityFileWords.h"
#include "model/EntityManager.h"
#include "model/GeneralProcedures.h"
#include "shell/EditCommands.h"
#include "libraries/LibraryStore.h"
#include "libraries/TfrmEntityChangesWarning.h"
#include "libraries/TfrmOpenEntity.h"
#include "libraries/TfrmSaveEntity.h"
#include "shell/EditorConfig.h"
#include "shell/EntityCommandRules.h"
#include "shell/EntityPanel.h"
#include "shell/EntityShowing.h"
#include "shell/Hourglass.h"
#include "shell/LibraryCommands.h"
#include "shell/TestModeCommands.h"
#include "shell/Tfrmeditor.h"
#include "views/StatesViews.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include <utility>

EntityCommands::EntityCommands(Tfrmeditor &window, EntityPanel &panel)
    : QObject(&window)
    , m_window(window)
    , m_panel(panel)
    , m_busy(std::make_unique<HourglassIndicator>())
    , m_files(*window.entityManager(), window.statesViews()->combinations(),
              window.dataFolder(), m_busy.get())
    , m_recent(window.dataFolder() + EditorConfig::FileName)
{
    const EditorControls &c = window.controls();
    for (QAction *action : {c.menuNewPosotiki, c.N3})
        connect(action, &QAction::triggered, this, &EntityCommands::menuNewPosotikiClick);
    for (QAction *action : {c.menuNewStatiki, c.N8})
        connect(action, &QAction::triggered, this, &EntityCommands::menuNewStatikiClick);
    for (QAction *action : {c.menuNewLogical, c.N6})
        connect(action, &QAction::triggered, this, &EntityCommands::menuNewLogicalClick);
    connect(c.LoadMenu, &QAction::triggered, this, &EntityCommands::LoadMenuClick);
    connect(c.SpeedButton1, &QToolButton::clicked, this, &EntityCommands::LoadMenuClick);
    connect(c.Savemenu, &QAction::triggered, this, &EntityCommands::SavemenuClick);
    connect(c.menuSaveAs, &QAction::triggered, this, &EntityCommands::menuSaveAsClick);
    connect(c.btnSave, &QToolButton::clicked, this, &EntityCommands::SavemenuClick);
    connect(c.N15, &QAction::triggered, this, &EntityCommands::N15Click);
}

EntityCommands::~EntityCommands() = default;

// ---- shared operations -----------------------------------------------------------

bool EntityCommands::askDiscard()
{
    const TEntityManager &manager = *m_window.entityManager();
    const TModellerEntity *entity = manager.Entity.get();
    // Work not yet in a file makes an unnamed entity worth the question too.
    const bool unsavedWork = !m_window.editCommands()->history().atSavePoint();
    if (!EntityCommandRules::DiscardQuestionNeeded(entity, entity ? entity->Name : QString(),
                                                   manager.FileName, unsavedWork))
        return true;
    const LanguageTexts &texts = m_window.languageTexts();
    // Text 148 brings the blank its language wants before the mark (French), as in
    // the other questions it ends.
    switch (m_window.messages().confirmYesNoCancel(texts.text(101) + entity->Name
                                                   + texts.text(148))) {
    case UserMessages::Answer::Yes:
        // The entity is given up only once it is in a file: a save that was cancelled or
        // failed keeps it open.
        return ValidateEntity() && save();
    case UserMessages::Answer::No:
        return true;
    case UserMessages::Answer::Cancel:
        break;
    }
    return false;
}

bool EntityCommands::ValidateEntity()
{
    const TModellerEntity &entity = *m_window.entityManager()->Entity;
    if (entity.IconFile.isEmpty()) {
        m_window.messages().info(m_window.languageTexts().text(100));
        return false;
    }
    if (IsInvalidName(entity.Name)) {
        m_window.messages().info(m_window.languageTexts().text(130));
        return false;
    }
    return true;
}

void EntityCommands::showEntityPage()
{
    const EditorControls &c = m_window.controls();
    c.pgc1->show();
    m_window.showPage(c.TabSheetNewEntity);
    c.btnDiaxeirisiOntotitas->setEnabled(true);
}

// ---- new ---------------------------------------------------------------------------

void EntityCommands::menuNewPosotikiClick()
{
    newEntity(EntityKind::Simple);
}

void EntityCommands::menuNewStatikiClick()
{
    newEntity(EntityKind::Plain);
}

void EntityCommands::menuNewLogicalClick()
{
    newEntity(EntityKind::Logical);
}

void EntityCommands::newEntity(EntityKind kind)
{
    if (!askDiscard())
        return;
    m_window.ClearEditor();
    NewEntityOfKind(*m_window.entityManager(), kind);
    m_panel.RebuildPropertyLabels();
    const EditorControls &c = m_window.controls();
    showEntityPage();
    c.btndokimi->setEnabled(true);
    // Logical entities have entity states as the quantitative ones do.
    const bool withEntityStates = kind != EntityKind::Plain;
    c.btnKatastaseisOntotitas->setEnabled(withEntityStates);
    m_panel.showNewEntity();
    m_window.RefreshCommands();
    m_window.rebuildWindowTitle();
    if (withEntityStates)
        m_window.statesViews()->restartRefreshTimer();
    m_window.editCommands()->history().reset();
}

// ---- load ----------------------------------------------------------------------------

void EntityCommands::LoadMenuClick()
{
    TfrmOpenEntity dialog(LibraryStore(m_window.dataFolder()), m_window.languageTexts(), &m_window);
    dialog.fillLibraries(m_window.LastLibrary);
    dialog.exec();
    m_window.LastLibrary = dialog.libraryName();
    if (!dialog.confirmed())
        return;
    const QString path = dialog.chosenPath();
    LoadEntity(path);
    AddRecent(path);
}

void EntityCommands::LoadEntity(const QString &path)
{
    if (askDiscard() && openEntity(path, path))
        m_window.editCommands()->history().reset();
}

void EntityCommands::openRecoveryCopy(const EntitySnapshot &entity, const QString &fileName)
{
    m_window.ClearEditor();
    TEntityManager &manager = *m_window.entityManager();
    manager.Entity = entity.restore(manager.context());
    // No reader built the overview, and the copy's entity states are its own.
    showOpenedEntity(fileName, OverviewFilling::FromEntityStates);
    m_window.editCommands()->history().resetUnsaved();
}

bool EntityCommands::openEntity(const QString &path, const QString &fileName)
{
    m_window.ClearEditor();
    if (m_files.ReadEntityFile(path) == LoadOutcome::Refused) {
        // What the reader left behind is not the file's entity: nothing stays open.
        m_window.ClearEditor();
        return false;
    }
    showOpenedEntity(fileName, OverviewFilling::BuiltByReader);
    return true;
}

void EntityCommands::showOpenedEntity(const QString &fileName, OverviewFilling overview)
{
    TEntityManager &manager = *m_window.entityManager();
    manager.FileName = fileName;
    manager.LibraryName = EntityCommandRules::LibraryNameOf(fileName);
    const EditorControls &c = m_window.controls();
    showEntityPage();
    c.btnKatastaseisOntotitas->setEnabled(true);
    c.btndokimi->setEnabled(true);
    ShowOpenEntity(m_window, overview);
    manager.Modified = false;
}

// ---- save ------------------------------------------------------------------------------

void EntityCommands::SavemenuClick()
{
    save();
}

bool EntityCommands::save()
{
    // While a test runs FileName names the test file, which the end of the test
    // deletes: the test ends first, and the save writes the entity's own file.
    m_window.testMode()->endRunningTest();
    TEntityManager &manager = *m_window.entityManager();
    if (!QFileInfo(manager.FileName).isFile())
        return saveAs();
    if (!ValidateEntity())
        return false;
    if (!manager.Modified)
        return saveInPlace();
    TfrmEntityChangesWarning warning(m_window.languageTexts(), &m_window);
    warning.exec();
    if (warning.yes()) {
        manager.Modified = false;
        return saveAs();
    }
    return warning.no() && overwriteCurrentFile();
}

bool EntityCommands::overwriteCurrentFile()
{
    TEntityManager &manager = *m_window.entityManager();
    completePendingRefresh();
    // The file must stay readable by the reader its name selects when it is loaded.
    // A failed write keeps the changes marked, so that they are not lost unasked.
    if (!writeFile(manager.FileName, FormReadFrom(manager.FileName)))
        return false;
    m_window.editCommands()->history().markSaved();
    libraryChanged();
    return true;
}

bool EntityCommands::writeFile(const QString &path, EntityFileForm form)
{
    return form == EntityFileForm::Mof ? m_files.SaveEntityMof(path) : m_files.SaveEntityXml(path);
}

void EntityCommands::entityClosed()
{
    m_mofFromSaveAs.clear();
}

void EntityCommands::menuSaveAsClick()
{
    saveAs();
}

bool EntityCommands::saveAs()
{
    for (;;) {
        const std::optional<bool> written = saveAsRound();
        if (written)
            return *written;
    }
}

std::optional<bool> EntityCommands::saveAsRound()
{
    if (!ValidateEntity())
        return false;
    TEntityManager &manager = *m_window.entityManager();
    TModellerEntity &entity = *manager.Entity;
    TfrmSaveEntity dialog(libraryDialogContext(m_window), &m_window);
    dialog.edtEntityName->setText(entity.Name);
    dialog.fillLibraries(m_window.LastLibrary);
    dialog.exec();
    m_window.LastLibrary = dialog.libraryName();
    // Every Save as stores a different entity for the modeller, confirmed or not.
    m_window.aboutToEdit();
    entity.Guid = NewEntityGuid();
    bool written = false;
    if (dialog.confirmed()) {
        const QString name = dialog.entityName();
        m_window.testMode()->endRunningTest();
        const EntityFileForm form = dialog.fileForm();
        const QString path = dialog.targetFolder()
                             + EntityCommandRules::SaveAsFileName(name, FormExtension(form));
        if (QFileInfo::exists(path) && !replaceIsAgreed())
            return std::nullopt;
        written = writeUnderNewName(path, form, name, dialog.libraryName());
        if (written) {
            m_mofFromSaveAs = form == EntityFileForm::Mof ? path : QString();
            AddRecent(path);
            libraryChanged();
        }
    }
    // A Save as that wrote nothing leaves the entity unmarked, as it always did, but is
    // no save point: the work is in no file, so undo and the recovery copy keep it.
    if (written)
        m_window.editCommands()->history().markSaved();
    else
        manager.Modified = false;
    return written;
}

bool EntityCommands::writeUnderNewName(const QString &path, EntityFileForm form,
                                       const QString &name, const QString &library)
{
    TEntityManager &manager = *m_window.entityManager();
    TModellerEntity &entity = *manager.Entity;
    // The file holds the new name; the window takes the name, path and library only
    // once the file is there, so a failed write leaves its title as it was.
    const QString oldName = std::exchange(entity.Name, name);
    completePendingRefresh();
    if (!writeFile(path, form)) {
        entity.Name = oldName;
        return false;
    }
    manager.FileName = path;
    m_window.controls().edtentityname->setText(name);
    manager.LibraryName = library;
    m_window.rebuildWindowTitle();
    return true;
}

bool EntityCommands::replaceIsAgreed()
{
    return m_window.messages().confirmYesNo(m_window.languageTexts().text(183));
}

bool EntityCommands::saveInPlace()
{
    TEntityManager &manager = *m_window.entityManager();
    // The MOF form that Save as chose stays; an entity loaded from a MOF file is saved as
    // the XML file beside it, as it always was.
    if (manager.FileName == m_mofFromSaveAs)
        return overwriteCurrentFile();
    const QString path = EntityCommandRules::SaveInPlacePath(manager.FileName);
    // "Car.mof" is saved as "Car.xml": a file of that name is another file, which only
    // the user may give up.
    if (path != manager.FileName && QFileInfo::exists(path) && !replaceIsAgreed())
        return false;
    completePendingRefresh();
    if (!m_files.SaveEntityXml(path))
        return false;
    manager.FileName = path;
    libraryChanged();
    m_window.editCommands()->history().markSaved();
    return true;
}

void EntityCommands::completePendingRefresh()
{
    // The writers read the overview's combinations; a change of the last second has
    // not reached them yet, and the file would not match its own properties.
    StatesViews &views = *m_window.statesViews();
    if (views.TimerTriggerRefreshKatastaseis().isActive())
        views.refreshOverview();
}

void EntityCommands::libraryChanged()
{
    m_window.linkSender().SendTextMessage(LinkMessageSender::LibraryChanged,
                                          m_window.entityManager()->LibraryName);
}

// ---- close -----------------------------------------------------------------------------

void EntityCommands::N15Click()
{
    if (askDiscard())
        m_window.ClearEditor();
}

// ---- recent files ------------------------------------------------------------------

namespace {

// The message that an entry of the recent files names a file that is gone.
constexpr int RecentFileGoneKey = 209;

} // namespace

void EntityCommands::AddRecent(const QString &path)
{
    showRecentList(m_recent.AddRecent(path));
}

void EntityCommands::showRecentList(bool written)
{
    if (!written)
        m_window.messages().error(tr("The list of recent files cannot be written: %1")
                                      .arg(m_recent.errorString()));
    BuildRecentMenu();
}

void EntityCommands::BuildRecentMenu()
{
    const EditorControls &c = m_window.controls();
    QList<QAction *> items = c.N1->actions();
    for (qsizetype i = items.size() - 1; i >= 0 && items.at(i) != c.menuitemExit; --i) {
        c.N1->removeAction(items.at(i));
        delete items.at(i);
    }
    for (const RecentFiles::MenuEntry &entry : m_recent.menuEntries()) {
        if (entry.separator()) {
            c.N1->addSeparator();
            continue;
        }
        QAction *item = c.N1->addAction(entry.caption);
        item->setData(entry.tag);
        item->setToolTip(entry.hint);
        connect(item, &QAction::triggered, this, [this, tag = entry.tag] { OpenRecent(tag); });
    }
}

void EntityCommands::OpenRecent(int tag)
{
    const QString path = m_recent.entry(tag);
    if (QFileInfo(path).isFile()) {
        LoadEntity(path);
        return;
    }
    m_window.messages().info(m_window.languageTexts().text(RecentFileGoneKey).arg(path));
    showRecentList(m_recent.RemoveRecent(tag));
}
