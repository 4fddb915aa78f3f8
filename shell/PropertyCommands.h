#pragma once

#include <QObject>

class TModellerSimpleEntity;
class Tfrmeditor;

// The main window's property commands: add, edit (the property dialog) and delete
// the property at SelectedProperty. Every command that changes the entity sets
// Modified and restarts the overview refresh, editing included.
class PropertyCommands : public QObject
{
    Q_OBJECT

public:
    // The window must outlive the commands.
    explicit PropertyCommands(Tfrmeditor &window);

public slots:
    void btnNeaIdiotitaClick();
    void menuDiorthosiIdiotitasClick();
    void menuDiagrafiIdiotitasClick();

signals:
    // The entity's properties were added, removed or edited (also after a cancelled
    // edit); the entity panel rebuilds its property labels and centres itself.
    void propertiesChanged();

private:
    // The entity a command is about to change (see Tfrmeditor::aboutToEdit), or nullptr.
    TModellerSimpleEntity *entity() const;
    // The entity with SelectedProperty among its properties, or nullptr.
    TModellerSimpleEntity *entityWithSelectedProperty() const;
    void entityChanged();

    Tfrmeditor &m_window;
};
