#include "model/PropertyRemoval.h"

#include "core/LanguageTexts.h"
#include "core/UserMessages.h"
#include "model/Entity.h"
#include "model/EntityDisposal.h"
#include "model/InParallel.h"
#include "model/ModelContext.h"

#include <algorithm>
#include <mutex>

namespace {

// Marks the entity states on the property states' lists by walking each list beside
// the entity's: the lists keep the entity's order, so that no entity state need be
// read. Returns false when a list is in another order.
bool markListedEntityStates(const TModEntityStates &states,
                            const std::vector<const TModPropertyState *> &removedStates,
                            std::vector<bool> &removed)
{
    for (const TModPropertyState *state : removedStates) {
        const QList<TModEntityKatastasi *> &listed = state->EntityStates;
        qsizetype next = 0;
        for (size_t i = 0; i < states.size() && next < listed.size(); ++i) {
            if (states[i].get() == listed[next]) {
                removed[i] = true;
                ++next;
            }
        }
        if (next < listed.size())
            return false;
    }
    return true;
}

// From this many entity states the lists are mended side by side.
constexpr size_t ManyEntityStates = 8192;

// The removed entity states by address, sorted once, when a list first needs them (the
// lists are mended side by side, so the first to ask sorts for all).
class RemovedAddresses
{
public:
    explicit RemovedAddresses(const std::vector<const TModEntityKatastasi *> &removed)
        : m_removed(removed)
    {
    }

    bool contains(const TModEntityKatastasi *entityState)
    {
        std::call_once(m_sortedOnce, [this] {
            m_sorted = m_removed;
            std::sort(m_sorted.begin(), m_sorted.end(), std::less<>());
        });
        return std::binary_search(m_sorted.begin(), m_sorted.end(), entityState, std::less<>());
    }

private:
    const std::vector<const TModEntityKatastasi *> &m_removed;
    std::once_flag m_sortedOnce;
    std::vector<const TModEntityKatastasi *> m_sorted;
};

// Drops the removed entity states from a property state's list by walking it beside the
// entity's list, as it keeps the entity's order, so that no entity state is read; from
// where it does not, by their addresses.
void dropRemovedEntityStates(QList<TModEntityKatastasi *> &listed, const TModEntityStates &states,
                             const std::vector<bool> &removed, RemovedAddresses &addresses)
{
    TModEntityKatastasi **entries = listed.data();
    qsizetype kept = 0;
    qsizetype next = 0;
    for (size_t i = 0; next < listed.size(); ++next, ++i) {
        while (i < states.size() && states[i].get() != entries[next])
            ++i;
        if (i == states.size())
            break;
        if (!removed[i])
            entries[kept++] = entries[next];
    }
    for (; next < listed.size(); ++next) {
        if (!addresses.contains(entries[next]))
            entries[kept++] = entries[next];
    }
    listed.resize(kept);
}

// A walk of the entity's list beside each removed state's list (marking), beside each
// property state's list (dropping, side by side for large entities), and one compaction
// of the entity's list, whatever the number removed: a removal per state would search
// every list it is on and shift the entity's list each time. The entity states using
// any of removedStates go; uses tells them when the lists cannot.
template<typename Uses>
int removeEntityStatesWhere(TModellerSimpleEntity &entity,
                            const std::vector<const TModPropertyState *> &removedStates,
                            Uses uses, const EntityStateForgetter &forget)
{
    TModEntityStates &states = entity.EntityStates;
    std::vector<bool> removed(states.size(), false);
    if (!markListedEntityStates(states, removedStates, removed)) {
        for (size_t i = 0; i < states.size(); ++i)
            removed[i] = uses(*states[i]);
    }
    std::vector<const TModEntityKatastasi *> forgotten;
    for (size_t i = states.size(); i-- > 0;) {
        if (removed[i])
            forgotten.push_back(states[i].get());
    }
    if (forgotten.empty())
        return 0;
    if (forget)
        forget(forgotten);
    // Each list on a thread of its own: they share only what is read.
    std::vector<TModPropertyState *> listed;
    for (const auto &property : entity.Properties) {
        for (const auto &state : property->States)
            listed.push_back(state.get());
    }
    RemovedAddresses addresses(forgotten);
    forEachIndex(listed.size(), states.size() >= ManyEntityStates, [&](size_t l) {
        dropRemovedEntityStates(listed[l]->EntityStates, states, removed, addresses);
    });
    TModEntityStates gone;
    gone.reserve(forgotten.size());
    size_t kept = 0;
    for (size_t i = 0; i < states.size(); ++i) {
        if (removed[i])
            gone.push_back(std::move(states[i]));
        else
            states[kept++] = std::move(states[i]);
    }
    states.resize(kept);
    DisposeEntityStates(std::move(gone));
    return int(forgotten.size());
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
        entity, removed,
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
    std::vector<const TModPropertyState *> removed;
    for (const auto &state : property->States)
        removed.push_back(state.get());
    return removeEntityStatesWhere(
        entity, removed,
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
