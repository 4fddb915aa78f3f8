/*
 * Adds, deletes and edits the state selected in the grid, where the row is the property's index
 * and the state an index into its States. Each command has entityWithSelectedState check both
 * indices before using them, and a successful change ends in statesChanged. The selection is read
 * from the grid at each use rather than stored, so it must not move between the check and the
 * change.
 */
#include "shell/PropertyStateCommands.h"

#include "model/EntityManager.h"
#include "model/PropertyStateEditing.h"
#include "shell/Tfrmeditor.h"
#include "views/StatesViews.h"
#include "views/TfrmKatastasiIdiotitasStartEnd.h"
#include "views/TfrmOnomaKatastasisIdiotitas.h"
#include "views/TmeKatastaseis.h"

PropertyStateCommands::PropertyStateCommands(Tfrmeditor &window)
    : QObject(&window)
    , m_window(window)
{
}

int PropertyStateCommands::selectedRow() const
{
    return m_window.statesViews()->strgrKatastaseisOntotitas()->SelectedRow();
}

int PropertyStateCommands::selectedState() const
{
    return m_window.statesViews()->strgrKatastaseisOntotitas()->SelectedState();
}

TModellerSimpleEntity *PropertyStateCommands::entityWithSelectedState() const
{
    TEntityManager *manager = m_window.entityManager();
    // This comes before the entity and the selection are read, so the indices are checked against
    // what the command will really change.
    m_window.aboutToEdit();
    TModellerSimpleEntity *entity = manager ? withStates(manager->Entity.get()) : nullptr;
    // The row is checked before it indexes Properties below. A negative value must be refused
    // here, because the cast to size_t would turn -1 into a huge index.
    if (!entity || selectedRow() < 0 || selectedRow() >= int(entity->Properties.size()))
        return nullptr;
    const TModProperty &property = *entity->Properties[size_t(selectedRow())];
    if (selectedState() < 0 || selectedState() >= int(property.States.size()))
        return nullptr;
    return entity;
}

TModPropertyState &PropertyStateCommands::selected(TModellerSimpleEntity &entity) const
{
    // Does no checking: call it only after entityWithSelectedState has returned this entity.
    return *entity.Properties[size_t(selectedRow())]->States[size_t(selectedState())];
}

void PropertyStateCommands::statesChanged(EditStep step)
{
    StatesViews &views = *m_window.statesViews();
    views.strgrKatastaseisOntotitas()->RebuildCells();
    views.restartRefreshTimer();
    m_window.entityManager()->Modified = true;
    m_window.recordEdit(step);
}

void PropertyStateCommands::btnAddNewKatastasiIdiotitasClick()
{
    TModellerSimpleEntity *entity = entityWithSelectedState();
    // When the split is refused, Modified stays as it was and no step is recorded.
    if (entity && AddPropertyState(*entity, selectedRow(), selectedState()))
        statesChanged(EditStep::NewState);
}

void PropertyStateCommands::btnDeleteSelectedKatastasiIdiotitasClick()
{
    TModellerSimpleEntity *entity = entityWithSelectedState();
    if (entity
        && DeletePropertyState(*entity, selectedRow(), selectedState(),
                               m_window.statesViews()->entityStateForgetter()))
        statesChanged(EditStep::StateDeletion);
}

void PropertyStateCommands::btnEditKatastasiIdiotitasClick()
{
    TModellerSimpleEntity *entity = entityWithSelectedState();
    if (!entity)
        return;
    // The property decides the dialog: one edits the state's name, the other its start and end
    // values.
    const bool changed = EditsStateByName(*entity, selectedRow()) ? editName(selected(*entity))
                                                                  : editRange(*entity);
    // Without a change the cells are still rebuilt, but the timer, Modified and the recorded steps
    // are left alone.
    if (changed)
        statesChanged(EditStep::StateEdit);
    else
        m_window.statesViews()->strgrKatastaseisOntotitas()->RebuildCells();
}

bool PropertyStateCommands::editName(TModPropertyState &state)
{
    TfrmOnomaKatastasisIdiotitas dialog(&m_window);
    dialog.applyLanguage(m_window.languageTexts());
    dialog.edtOnoma()->setText(state.Name);
    dialog.exec();
    // The dialog's own Accepted() decides, not the result of exec(). An accepted name counts as a
    // change even if it equals the old one.
    if (!dialog.Accepted())
        return false;
    state.Name = dialog.edtOnoma()->text();
    return true;
}

bool PropertyStateCommands::editRange(TModellerSimpleEntity &entity)
{
    TModProperty &property = *entity.Properties[size_t(selectedRow())];
    const TModPropertyState &state = selected(entity);
    TfrmKatastasiIdiotitasStartEnd dialog(entity.context(), &m_window);
    dialog.applyLanguage(m_window.languageTexts());
    dialog.setState(BoundsForStateEdit(property, selectedState()), state.StartValue,
                    state.EndValue);
    // Both tests must pass before the range is dereferenced below, since acceptedRange() can be
    // empty.
    if (dialog.exec() != QDialog::Accepted || !dialog.acceptedRange())
        return false;
    ApplyStateRange(property, selectedState(), dialog.acceptedRange()->start,
                    dialog.acceptedRange()->end);
    return true;
}
