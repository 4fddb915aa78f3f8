/*
 * Adds, edits and deletes properties of the window's entity. Each command obtains the entity
 * through a helper that first announces the edit to the window, then changes the model, brings the
 * views up to date, emits propertiesChanged and records the step last.
 */
#include "shell/PropertyCommands.h"

#include "model/EntityManager.h"
#include "model/PropertyRemoval.h"
#include "shell/Tfrmeditor.h"
#include "views/StatesViews.h"
#include "views/TfrmIdiotita.h"
#include "views/TmeKatastaseis.h"

PropertyCommands::PropertyCommands(Tfrmeditor &window)
    : QObject(&window)
    , m_window(window)
{
}

TModellerSimpleEntity *PropertyCommands::entity() const
{
    TEntityManager *manager = m_window.entityManager();
    // The entity is read from the manager after this call, so the pointer is the one in place once
    // the window has prepared for the edit.
    m_window.aboutToEdit();
    return manager ? withStates(manager->Entity.get()) : nullptr;
}

TModellerSimpleEntity *PropertyCommands::entityWithSelectedProperty() const
{
    TModellerSimpleEntity *withProperties = entity();
    const int selected = m_window.SelectedProperty;
    // With three properties, 0 to 2 pass; with none, even index 0 is refused.
    if (!withProperties || selected < 0 || selected >= int(withProperties->Properties.size()))
        return nullptr;
    return withProperties;
}

void PropertyCommands::entityChanged()
{
    m_window.entityManager()->Modified = true;
    m_window.statesViews()->restartRefreshTimer();
}

void PropertyCommands::btnNeaIdiotitaClick()
{
    TModellerSimpleEntity *withProperties = entity();
    if (!withProperties)
        return;
    withProperties->AddProperty();
    entityChanged();
    emit propertiesChanged();
    m_window.recordEdit(EditStep::NewProperty);
}

void PropertyCommands::menuDiorthosiIdiotitasClick()
{
    TModellerSimpleEntity *withProperties = entityWithSelectedProperty();
    if (!withProperties)
        return;
    StatesViews &views = *m_window.statesViews();
    TfrmIdiotita dialog(*withProperties, views.entityStateForgetter(), &m_window);
    dialog.LoadProperty(*withProperties->Properties[size_t(m_window.SelectedProperty)]);
    dialog.applyLanguage(m_window.languageTexts());
    const bool applied = dialog.exec() == QDialog::Accepted;
    // A cancelled dialog can still have changed rows, and that counts as a modification too.
    if (applied || dialog.eventualRowsChanged()) {
        // States may have been replaced: the grid lets go of them at once.
        views.strgrKatastaseisOntotitas()->RebuildCells();
        m_window.entityManager()->Modified = true;
    }
    views.restartRefreshTimer();
    emit propertiesChanged();
    m_window.recordEdit(EditStep::PropertyEdit);
}

void PropertyCommands::menuDiagrafiIdiotitasClick()
{
    TModellerSimpleEntity *withProperties = entityWithSelectedProperty();
    if (!withProperties)
        return;
    StatesViews &views = *m_window.statesViews();
    // A refused deletion leaves views, selection and Modified untouched.
    if (!DeleteProperty(*withProperties, m_window.SelectedProperty, views.entityStateForgetter()))
        return;
    // The refresh is held off and the old overview cleared while the grid is matched to the
    // remaining properties; entityChanged starts the timer again.
    views.stopRefreshTimer();
    views.combinations().ClearOverview();
    views.strgrKatastaseisOntotitas()->SyncWithEntity();
    // After the last property is deleted, 0 is out of range and entityWithSelectedProperty returns
    // null.
    m_window.SelectedProperty = 0;
    entityChanged();
    emit propertiesChanged();
    m_window.recordEdit(EditStep::PropertyDeletion);
}
