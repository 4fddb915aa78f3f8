/*
 * Keeps links between entity states and property states on both sides: linking appends to both
 * lists, and unlinking an entity state removes it from its partners' lists before clearing its
 * own.
 */
#include "model/EntityState.h"

#include "model/Property.h"

EntityStateThumbnail::~EntityStateThumbnail() = default;

void linkStates(TModEntityKatastasi *entityState, TModPropertyState *propertyState)
{
    entityState->PropertyStates.append(propertyState);
    propertyState->EntityStates.append(entityState);
}

void unlinkEntityState(TModEntityKatastasi *entityState)
{
    for (TModPropertyState *state : std::as_const(entityState->PropertyStates))
        state->EntityStates.removeAll(entityState);
    entityState->PropertyStates.clear();
}
