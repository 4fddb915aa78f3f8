#pragma once

#include "shell/EditStep.h"

#include <QObject>

class TModellerSimpleEntity;
class Tfrmeditor;
class TModPropertyState;

// The main window's property-state commands on the state selected in the
// property-states grid: add (split), delete and edit, by the start/end dialog or,
// for a DISCRETE property of a logical entity, the name dialog. Every change sets
// Modified and restarts the overview refresh, editing included.
class PropertyStateCommands : public QObject
{
    Q_OBJECT

public:
    // The window must outlive the commands.
    explicit PropertyStateCommands(Tfrmeditor &window);

public slots:
    void btnAddNewKatastasiIdiotitasClick();
    void btnDeleteSelectedKatastasiIdiotitasClick();
    void btnEditKatastasiIdiotitasClick();

private:
    // The entity when the grid's selection names one of its states, else nullptr; a
    // command is about to change it (see Tfrmeditor::aboutToEdit).
    TModellerSimpleEntity *entityWithSelectedState() const;
    int selectedRow() const;
    int selectedState() const;
    TModPropertyState &selected(TModellerSimpleEntity &entity) const;
    bool editName(TModPropertyState &state);
    bool editRange(TModellerSimpleEntity &entity);
    void statesChanged(EditStep step);

    Tfrmeditor &m_window;
};
