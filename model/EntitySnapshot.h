#pragma once

#include "model/Entity.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

struct ModelContext;

// A deep copy of an entity as plain values: its fields, properties with their
// states and eventual rows, and its entity states with their colours, pictures and
// the property states they are bound to (by position). Two snapshots compare equal
// exactly when the entities they were taken from hold the same data, so a snapshot
// serves both to tell whether a command changed anything and to bring the entity
// back. Thumbnails are left out: the views make them again when they show them.
struct EntitySnapshot
{
    struct PropertyState
    {
        int Id = 0;
        double StartValue = 0.0;
        double EndValue = 0.0;
        QString Name;
        // Positions in EntityStates, in the order of the state's own list.
        QList<int> EntityStates;

        bool operator==(const PropertyState &) const = default;
    };
    struct EventualRow
    {
        quint32 Color = 0;
        QString Name;
        QString InitValue;

        bool operator==(const EventualRow &) const = default;
    };
    struct Property
    {
        int NextStateId = 0;
        QString Name;
        QString Description;
        int DataType = 0; // position in the data-type list
        bool Visible = true;
        bool Constant = false;
        QString ConstantValue;
        bool Calculated = false;
        std::vector<PropertyState> States;
        QString MinValue;
        QString MaxValue;
        QString InitValue;
        QString Unit;
        std::optional<std::vector<EventualRow>> EventualRows;

        bool operator==(const Property &) const = default;
    };
    struct StateReference
    {
        int property = 0; // position in Properties
        int state = 0;    // position in that property's States

        bool operator==(const StateReference &) const = default;
    };
    struct EntityState
    {
        QString IconFile;
        quint32 Color = 0;
        std::vector<StateReference> PropertyStates;

        bool operator==(const EntityState &) const = default;
    };

    EntityKind Kind = EntityKind::Plain;
    int NextPropertyNumber = 0;
    QString Name;
    QString IconFile;
    QString Description;
    QString Guid;
    std::vector<Property> Properties;
    std::vector<EntityState> EntityStates;

    // The entity's data types must be entries of context's list.
    static EntitySnapshot of(const TModellerEntity &entity, const ModelContext &context);
    // A new entity of the snapshot's kind holding its data, with its data types taken
    // from context's list and both sides of every link between states set.
    std::unique_ptr<TModellerEntity> restore(const ModelContext &context) const;

    bool operator==(const EntitySnapshot &) const = default;
};
