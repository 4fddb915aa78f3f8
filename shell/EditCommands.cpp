/*
 * Edits come in through record, which turns the kind of step into a caption, a merge kind and a
 * scope for EditHistory. Undo and redo go to its stack, and the history hands the result back
 * through restoreEntity, with a null entity when only fields differ. The stack's signals lead to
 * refreshCommands, which sets captions, hints and enabled states of the menu entries and buttons
 * together.
 */
#include "shell/EditCommands.h"

#include "model/EntityDisposal.h"
#include "model/EntityManager.h"
#include "shell/EntityShowing.h"
#include "shell/Tfrmeditor.h"
#include "views/StatesViews.h"
#include "views/TmeKatastaseis.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace {

const QString BuiltInUndo = QStringLiteral("Αναίρεση");
const QString BuiltInRedo = QStringLiteral("Επανάληψη");

} // namespace

EditCommands::EditCommands(Tfrmeditor &window)
    : QObject(&window)
    , m_window(window)
    , m_history(*window.entityManager(),
                [this](std::unique_ptr<TModellerEntity> entity) { restoreEntity(std::move(entity)); })
{
    const EditorControls &c = window.controls();
    connect(c.menuAnairesi, &QAction::triggered, this, &EditCommands::menuAnairesiClick);
    connect(c.btnAnairesi, &QToolButton::clicked, this, &EditCommands::menuAnairesiClick);
    connect(c.menuEpanalipsi, &QAction::triggered, this, &EditCommands::menuEpanalipsiClick);
    connect(c.btnEpanalipsi, &QToolButton::clicked, this, &EditCommands::menuEpanalipsiClick);
    QUndoStack &stack = m_history.stack();
    connect(&stack, &QUndoStack::indexChanged, this, &EditCommands::refreshCommands);
    // A save moves no index, so it is noticed only here. EditHistory connected itself to this
    // signal earlier, in its constructor, so the manager's Modified is already up to date when
    // refreshCommands runs for it.
    connect(&stack, &QUndoStack::cleanChanged, this, &EditCommands::refreshCommands);
    refreshCommands();
}

void EditCommands::setAvailable(bool available)
{
    m_available = available;
    refreshCommands();
}

void EditCommands::applyLanguage()
{
    const LanguageTexts &texts = m_window.languageTexts();
    // Changing a step's text sends no signal from the stack, so the captions have to be refreshed
    // explicitly afterwards.
    m_history.renameSteps([&texts](int key) { return texts.text(key); });
    refreshCommands();
}

void EditCommands::record(EditStep step)
{
    const EditHistory::Merge merge = step == EditStep::Name          ? EditHistory::Merge::Name
                                     : step == EditStep::Description ? EditHistory::Merge::Description
                                                                     : EditHistory::Merge::Separate;
    // The step's value doubles as the key of its language text; the history keeps it so that
    // applyLanguage can caption the step anew.
    m_history.record(m_window.languageTexts().text(int(step)), int(step), merge, scopeOf(step));
}

// The scope names the part of the entity that this kind of edit can have changed. A kind not
// listed here falls to Everything, which assumes nothing about the edit.
EditHistory::Scope EditCommands::scopeOf(EditStep step)
{
    switch (step) {
    case EditStep::Name:
    case EditStep::Description:
    case EditStep::Picture:
        return EditHistory::Scope::Fields;
    // A state's name or range, or a property added at the end: no entity state moves.
    case EditStep::StateEdit:
    case EditStep::NewProperty:
        return EditHistory::Scope::Properties;
    default:
        return EditHistory::Scope::Everything;
    }
}

void EditCommands::menuAnairesiClick()
{
    // Checked here too, since the method is public and can be called without the disabled
    // controls.
    if (m_available)
        m_history.stack().undo();
}

void EditCommands::menuEpanalipsiClick()
{
    if (m_available)
        m_history.stack().redo();
}

void EditCommands::refreshCommands()
{
    const EditorControls &c = m_window.controls();
    const LanguageTexts &texts = m_window.languageTexts();
    const QUndoStack &stack = m_history.stack();
    const auto caption = [&texts](int key, const QString &builtIn, const QString &step) {
        // With no language file applied and a step called X, undo reads "Αναίρεση X"; with nothing
        // to undo it is the bare command.
        const QString command = texts.isApplied() ? texts.text(key) : builtIn;
        return step.isEmpty() ? command : command + u' ' + step;
    };
    const QString undo = caption(191, BuiltInUndo, stack.undoText());
    const QString redo = caption(192, BuiltInRedo, stack.redoText());
    c.menuAnairesi->setText(undo);
    c.btnAnairesi->setToolTip(undo);
    c.menuEpanalipsi->setText(redo);
    c.btnEpanalipsi->setToolTip(redo);
    const bool canUndo = m_available && stack.canUndo();
    const bool canRedo = m_available && stack.canRedo();
    c.menuAnairesi->setEnabled(canUndo);
    c.btnAnairesi->setEnabled(canUndo);
    c.menuEpanalipsi->setEnabled(canRedo);
    c.btnEpanalipsi->setEnabled(canRedo);
    m_window.showUnsavedMark();
}

void EditCommands::restoreEntity(std::unique_ptr<TModellerEntity> entity)
{
    if (!entity) {
        // A rename, a description or a picture: the rest of the entity stays in place.
        ShowEntityFields(m_window);
        return;
    }
    TEntityManager &manager = *m_window.entityManager();
    StatesViews &views = *m_window.statesViews();
    // The views point into the entity that is about to go.
    views.stopRefreshTimer();
    views.combinations().ClearOverview();
    views.strgrKatastaseisOntotitas()->ResetCells();
    // The exchange puts the new entity in place first, so the manager never holds the one being
    // disposed of.
    DisposeEntity(std::exchange(manager.Entity, std::move(entity)));
    const int properties = int(manager.Entity->Properties.size());
    // Going back over an added property can leave the selection past the end: with 3 properties
    // left, index 3 falls back to 0.
    if (m_window.SelectedProperty >= properties)
        m_window.SelectedProperty = 0;
    ShowOpenEntity(m_window, OverviewFilling::FromEntityStates);
}
