/*
 * Turns a live entity into plain values and builds a live entity back from them. Pointers between
 * property states and entity states become list positions on the way in, through maps from address
 * to position, and become pointers again on the way out. Both directions depend on order:
 * positions must be known before links are copied, and the objects must exist before links are
 * set.
 */
#include "model/EntitySnapshot.h"

#include "model/DataType.h"
#include "model/EntitySnapshotCopy.h"
#include "model/ModelContext.h"

using namespace EntitySnapshotCopy;

EntitySnapshot EntitySnapshot::of(const TModellerEntity &entity, const ModelContext &context)
{
    EntitySnapshot copy{kindOf(entity), entity.NextPropertyNumber, entity.Name, entity.IconFile,
                        entity.Description, entity.Guid, {}, {}};
    EntityStatePositions entityStatePositions;
    if (const TModellerSimpleEntity *withEntityStates = withStates(&entity)) {
        const StatePositions positions = statePositions(entity);
        for (const auto &entityState : withEntityStates->EntityStates) {
            // The position is the copy's size before the push, so the first entity state gets 0.
            // The properties are read after this loop because they look up their links in the
            // finished map.
            entityStatePositions.emplace(entityState.get(), int(copy.EntityStates.size()));
            copy.EntityStates.push_back(entityStateOf(*entityState, positions));
        }
    }
    for (const auto &property : entity.Properties)
        copy.Properties.push_back(propertyOf(*property, context.dataTypes, entityStatePositions));
    return copy;
}

std::unique_ptr<TModellerEntity> EntitySnapshot::restore(const ModelContext &context) const
{
    std::unique_ptr<TModellerEntity> entity = newEntityOfKind(Kind, context);
    entity->NextPropertyNumber = NextPropertyNumber;
    entity->Name = Name;
    entity->IconFile = IconFile;
    entity->Description = Description;
    entity->Guid = Guid;
    for (const Property &property : Properties)
        entity->Properties.push_back(restoreProperty(property, context));
    TModellerSimpleEntity *withEntityStates = withStates(entity.get());
    if (!withEntityStates)
        return entity;
    // Each side keeps its own order, so both lists are filled from their own copies.
    for (const EntityState &stateCopy : EntityStates) {
        // The last loop finds entity states by position, so they have to be added in the
        // snapshot's order.
        TModEntityKatastasi *entityState =
            withEntityStates->AddEntityState(stateCopy.IconFile, stateCopy.Color);
        // A reference of {1, 0} becomes the address of the first state of the second property.
        for (const StateReference &reference : stateCopy.PropertyStates)
            entityState->PropertyStates.append(
                entity->Properties[size_t(reference.property)]->States[size_t(reference.state)].get());
    }
    for (size_t p = 0; p < Properties.size(); ++p) {
        for (size_t s = 0; s < Properties[p].States.size(); ++s) {
            TModPropertyState &state = *entity->Properties[p]->States[s];
            for (int position : Properties[p].States[s].EntityStates)
                state.EntityStates.append(withEntityStates->EntityStates[size_t(position)].get());
        }
    }
    return entity;
}
