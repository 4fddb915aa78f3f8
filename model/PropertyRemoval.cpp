#include "model/PropertyRemoval.h"

#include "core/LanguageTexts.h"
#include "core/UserMessages.h"
#include "model/Entity.h"
#include "model/ModelContext.h"

#include <algorithm>

namespace {

template<typename Uses>
int removeEntityStatesWhere(TModellerSimpleEntity &entity, Uses uses,
                            const EntityStateForgetter &forget)
{
    int removed = 0;
    TModEntityStates &states = entity.EntityStates;
    for (auto it = states.end(); it != states.begin();) {
        --it;
        TModEntityKatastasi *entityState = it->get();
        if (!uses(*entityState))
            continue;
        unlinkEntityState(entityState);
        if (forget)
            forget(entityState);
        it = states.erase(it);
        ++removed;
    }
    return removed;
}

} // namespace

int RemoveEntityStatesUsingState(TModellerSimpleEntity &entity, const TModPropertyState *state,
                                 const EntityStateForgetter &forget)
{
    return removeEntityStatesWhere(
        entity,
        [state](const TModEntityKatastasi &entityState) {
            const QList<TModPropertyState *> &used = entityState.PropertyStates;
            return std::find(used.cbegin(), used.cend(), state) != used.cend();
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
