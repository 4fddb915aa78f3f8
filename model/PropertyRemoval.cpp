#include "model/PropertyRemoval.h"

#include "core/LanguageTexts.h"
#include "core/UserMessages.h"
#include "model/Entity.h"
#include "model/ModelContext.h"

#include <algorithm>

namespace {

// One pass over the entity states, one over the back-references and one over the
// entity's list, whatever the number removed: a removal per state would search every
// list it is on and shift the entity's list each time.
template<typename Uses>
int removeEntityStatesWhere(TModellerSimpleEntity &entity, Uses uses,
                            const EntityStateForgetter &forget)
{
    TModEntityStates &states = entity.EntityStates;
    std::vector<bool> removed(states.size(), false);
    int count = 0;
    for (size_t i = states.size(); i-- > 0;) {
        if (!uses(*states[i]))
            continue;
        removed[i] = true;
        ++count;
        if (forget)
            forget(states[i].get());
    }
    if (count == 0)
        return 0;
    // A removed entity state gives up its property states first; as links are
    // symmetric, an entity state on a property state's list without property states
    // of its own is one being removed.
    for (size_t i = 0; i < states.size(); ++i) {
        if (removed[i])
            states[i]->PropertyStates.clear();
    }
    for (const auto &property : entity.Properties) {
        for (const auto &state : property->States)
            state->EntityStates.removeIf([](const TModEntityKatastasi *entityState) {
                return entityState->PropertyStates.isEmpty();
            });
    }
    size_t kept = 0;
    for (size_t i = 0; i < states.size(); ++i) {
        if (!removed[i])
            states[kept++] = std::move(states[i]);
    }
    states.resize(kept);
    return count;
}

} // namespace

int RemoveEntityStatesUsingState(TModellerSimpleEntity &entity, const TModPropertyState *state,
                                 const EntityStateForgetter &forget)
{
    return RemoveEntityStatesUsingStates(entity, {state}, forget);
}

int RemoveEntityStatesUsingStates(TModellerSimpleEntity &entity,
                                  const std::vector<const TModPropertyState *> &states,
                                  const EntityStateForgetter &forget)
{
    // Sorted, as the property dialog's replacement hands over every older state at once;
    // a search of a few addresses is much cheaper than hashing each link.
    std::vector<const TModPropertyState *> removed(states.cbegin(), states.cend());
    std::sort(removed.begin(), removed.end(), std::less<>());
    return removeEntityStatesWhere(
        entity,
        [&removed](const TModEntityKatastasi &entityState) {
            return std::any_of(entityState.PropertyStates.cbegin(), entityState.PropertyStates.cend(),
                               [&removed](const TModPropertyState *used) {
                                   return std::binary_search(removed.cbegin(), removed.cend(),
                                                             used, std::less<>());
                               });
        },
        forget);
}

int RemoveEntityStatesUsingProperty(TModellerSimpleEntity &entity, const TModProperty *property,
                                    const EntityStateForgetter &forget)
{
    return removeEntityStatesWhere(
        entity,
        [property](const TModEntityKatastasi &entityState) {
            return std::any_of(entityState.PropertyStates.cbegin(),
                               entityState.PropertyStates.cend(),
                               [property](const TModPropertyState *state) {
                                   return state->Owner == property;
                               });
        },
        forget);
}

bool DeleteProperty(TModellerSimpleEntity &entity, int index, const EntityStateForgetter &forget)
{
    const ModelContext &context = entity.context();
    TModProperty *property = entity.Properties.at(size_t(index)).get();
    if (!context.messages.confirmYesNo(context.texts.text(94) + property->Name))
        return false;
    if (entity.Properties.size() == 1) {
        context.messages.info(context.texts.text(95));
        return false;
    }
    RemoveEntityStatesUsingProperty(entity, property, forget);
    entity.Properties.erase(entity.Properties.begin() + index);
    return true;
}
