#pragma once

#include <functional>
#include <span>
#include <vector>

class TModellerSimpleEntity;
class TModEntityKatastasi;
class TModProperty;
class TModPropertyState;

// Told about the entity states of one removal just before they are destroyed, so that
// what still refers to them (the overview's coverings) lets go of them first. May be
// empty.
using EntityStateForgetter = std::function<void(std::span<const TModEntityKatastasi *const>)>;

// Removes every entity state that uses the property state: all are forgotten at once
// (listed from the last to the first), unlinked from the property states of all
// properties and destroyed, in a walk of the entity's list per property state and never a
// search per removed entity state. Returns how many were removed.
int RemoveEntityStatesUsingState(TModellerSimpleEntity &entity, const TModPropertyState *state,
                                 const EntityStateForgetter &forget);
// The same for the entity states that use any of the states, in one pass.
int RemoveEntityStatesUsingStates(TModellerSimpleEntity &entity,
                                  const std::vector<const TModPropertyState *> &states,
                                  const EntityStateForgetter &forget);
// The same for the entity states that use any state of the property, also those
// that combine it with states of other properties.
int RemoveEntityStatesUsingProperty(TModellerSimpleEntity &entity, const TModProperty *property,
                                    const EntityStateForgetter &forget);

// The delete-property command's rules: asks language text 94 followed by the
// property's name (Yes/No); the only property of the entity is refused with
// language text 95. On Yes the entity states that use its states are removed, then
// the property itself. Returns true when the property is gone.
bool DeleteProperty(TModellerSimpleEntity &entity, int index, const EntityStateForgetter &forget);
