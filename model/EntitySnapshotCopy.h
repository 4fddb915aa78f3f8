#pragma once

#include "model/EntitySnapshot.h"

#include <memory>
#include <unordered_map>

class TModDataTypes;

// The copying between entities and snapshot values that EntitySnapshot and
// EntitySnapshotParts share.
namespace EntitySnapshotCopy {

// Where each property state of the entity sits, by (property, state) position.
using StatePositions = std::unordered_map<const TModPropertyState *, EntitySnapshot::StateReference>;
// Where each entity state sits in the entity's list.
using EntityStatePositions = std::unordered_map<const TModEntityKatastasi *, int>;

std::unique_ptr<TModellerEntity> newEntityOfKind(EntityKind kind, const ModelContext &context);
StatePositions statePositions(const TModellerEntity &entity);
// The property's values; each state's EntityStates holds the positions of those of
// its entity states that entityStates names.
EntitySnapshot::Property propertyOf(const TModProperty &property, const TModDataTypes &types,
                                    const EntityStatePositions &entityStates);
// A new property of the values, its states without entity states.
std::unique_ptr<TModProperty> restoreProperty(const EntitySnapshot::Property &copy,
                                              const ModelContext &context);
// The entity state's values, its property states by position.
EntitySnapshot::EntityState entityStateOf(const TModEntityKatastasi &entityState,
                                          const StatePositions &positions);

} // namespace EntitySnapshotCopy
