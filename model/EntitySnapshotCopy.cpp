/*
 * Converts single properties and entity states between live objects and values, for code that
 * assembles whole entities. Copying replaces pointers with positions: a data type by its place in
 * the context's list, a linked state by its entry in a map the caller supplies. Restoring a
 * property sets no links, so the caller adds them once both kinds of state exist.
 */
#include "model/EntitySnapshotCopy.h"

#include "model/DataType.h"
#include "model/ModelContext.h"

namespace {

// Compares addresses, not contents. A type that is not an entry of the list is recorded as
// TModDataTypes::Integer instead of failing.
int dataTypeIndex(const TModDataType *type, const TModDataTypes &types)
{
    for (int i = 0; i < types.size(); ++i) {
        if (types.at(i) == type)
            return i;
    }
    return TModDataTypes::Integer;
}

} // namespace

namespace EntitySnapshotCopy {

std::unique_ptr<TModellerEntity> newEntityOfKind(EntityKind kind, const ModelContext &context)
{
    // Plain leaves the switch for the final return, which also gives a value outside the
    // enumeration a base entity.
    switch (kind) {
    case EntityKind::Logical:
        return std::make_unique<TModellerLogicalEntity>(context);
    case EntityKind::Simple:
        return std::make_unique<TModellerSimpleEntity>(context);
    case EntityKind::Plain:
        break;
    }
    return std::make_unique<TModellerEntity>(context);
}

// The keys are addresses, so the map describes the entity only as long as its properties and
// states are neither added, removed nor reordered.
StatePositions statePositions(const TModellerEntity &entity)
{
    StatePositions positions;
    for (size_t p = 0; p < entity.Properties.size(); ++p) {
        const TModPropertyStates &states = entity.Properties[p]->States;
        for (size_t s = 0; s < states.size(); ++s)
            positions.emplace(states[s].get(), EntitySnapshot::StateReference{int(p), int(s)});
    }
    return positions;
}

EntitySnapshot::Property propertyOf(const TModProperty &property, const TModDataTypes &types,
                                    const EntityStatePositions &entityStates)
{
    EntitySnapshot::Property copy{property.NextStateId, property.Name, property.Description,
                                  dataTypeIndex(property.DataType, types), property.Visible,
                                  property.Constant, property.ConstantValue, property.Calculated,
                                  {}, property.MinValue, property.MaxValue, property.InitValue,
                                  property.Unit, std::nullopt};
    for (const auto &state : property.States) {
        EntitySnapshot::PropertyState stateCopy{state->Id, state->StartValue, state->EndValue,
                                                state->Name, {}};
        // Without positions (the properties alone) the lists stay empty, unread.
        for (const TModEntityKatastasi *entityState : state->EntityStates) {
            if (entityStates.empty())
                break;
            // An entity state the map does not know is left out, so the copied list can be shorter
            // than the live one.
            if (const auto found = entityStates.find(entityState); found != entityStates.end())
                stateCopy.EntityStates.append(found->second);
        }
        copy.States.push_back(std::move(stateCopy));
    }
    // No row list and an empty row list are different values: the first stays nullopt, the second
    // becomes an empty vector, and restoring keeps them apart.
    if (property.EventualRows) {
        copy.EventualRows.emplace();
        for (const auto &row : *property.EventualRows)
            copy.EventualRows->push_back({row->Color, row->Name, row->InitValue});
    }
    return copy;
}

std::unique_ptr<TModProperty> restoreProperty(const EntitySnapshot::Property &copy,
                                              const ModelContext &context)
{
    auto property = std::make_unique<TModProperty>(copy.Name, context);
    property->NextStateId = copy.NextStateId;
    property->Description = copy.Description;
    // The stored position is used directly as an index, so the context's list must have its types
    // in the same order as when the copy was taken.
    property->DataType = context.dataTypes.at(copy.DataType);
    property->Visible = copy.Visible;
    property->Constant = copy.Constant;
    property->ConstantValue = copy.ConstantValue;
    property->Calculated = copy.Calculated;
    property->MinValue = copy.MinValue;
    property->MaxValue = copy.MaxValue;
    property->InitValue = copy.InitValue;
    property->Unit = copy.Unit;
    // Any states the constructor made are dropped, since positions in the snapshot count from the
    // first copied state.
    property->States.clear();
    for (const EntitySnapshot::PropertyState &stateCopy : copy.States) {
        // The state receives the raw address of its property. That address stays valid when the
        // function returns, because moving the unique_ptr does not move the property itself.
        auto state = std::make_unique<TModPropertyState>(property.get());
        state->Id = stateCopy.Id;
        state->StartValue = stateCopy.StartValue;
        state->EndValue = stateCopy.EndValue;
        state->Name = stateCopy.Name;
        property->States.push_back(std::move(state));
    }
    if (copy.EventualRows) {
        property->EventualRows = std::make_unique<TModEventualRows>();
        for (const EntitySnapshot::EventualRow &rowCopy : *copy.EventualRows) {
            auto row = std::make_unique<TModEventualProperty>();
            row->Color = rowCopy.Color;
            row->Name = rowCopy.Name;
            row->InitValue = rowCopy.InitValue;
            property->EventualRows->push_back(std::move(row));
        }
    }
    return property;
}


EntitySnapshot::EntityState entityStateOf(const TModEntityKatastasi &entityState,
                                          const StatePositions &positions)
{
    EntitySnapshot::EntityState copy{entityState.IconFile, entityState.Color, {}};
    copy.PropertyStates.reserve(size_t(entityState.PropertyStates.size()));
    for (const TModPropertyState *state : entityState.PropertyStates) {
        // Property states outside the map are skipped, so the size reserved above is an upper
        // limit. The order of the remaining ones is kept.
        if (const auto found = positions.find(state); found != positions.end())
            copy.PropertyStates.push_back(found->second);
    }
    return copy;
}

} // namespace EntitySnapshotCopy
