/*
 * Maps state addresses to positions by linear probing in a table whose size is fixed at
 * construction. Probing stops at a match or a free slot, so the distinct states added must stay
 * fewer than the slots.
 */
#include "model/PropertyStateTable.h"

#include "model/Entity.h"

PropertyStateTable::PropertyStateTable(std::size_t count)
{
    // The size is a power of two, at least 16, so that a mask can wrap indexes: 5 states need 20
    // and get 32 slots.
    while ((std::size_t(1) << m_bits) < 4 * count)
        ++m_bits;
    m_slots.resize(std::size_t(1) << m_bits);
}

PropertyStateTable PropertyStateTable::of(const TModellerEntity &entity)
{
    std::size_t count = 0;
    for (const auto &property : entity.Properties)
        count += property->States.size();
    PropertyStateTable table(count);
    for (std::size_t p = 0; p < entity.Properties.size(); ++p) {
        const TModPropertyStates &states = entity.Properties[p]->States;
        for (std::size_t s = 0; s < states.size(); ++s)
            table.add(states[s].get(), {int(p), int(s)});
    }
    return table;
}

std::size_t PropertyStateTable::slotOf(const TModPropertyState *state) const
{
    // The high bits of a multiplicative hash: addresses differ mostly in their middle bits.
    return std::size_t((quint64(quintptr(state)) * 0x9E3779B97F4A7C15ULL) >> (64 - m_bits));
}

// Adding a known state again replaces its place without counting it twice. The state must not be
// null, as null marks a free slot.
void PropertyStateTable::add(const TModPropertyState *state, Place place)
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = slotOf(state);
    while (m_slots[at].state && m_slots[at].state != state)
        at = (at + 1) & mask;
    if (!m_slots[at].state)
        ++m_count;
    m_slots[at] = {state, place};
}

const PropertyStateTable::Place *PropertyStateTable::find(const TModPropertyState *state) const
{
    // Without this test, null would match the first free slot and return its place.
    if (!state)
        return nullptr;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t at = slotOf(state);; at = (at + 1) & mask) {
        if (m_slots[at].state == state)
            return &m_slots[at].place;
        // Nothing is ever removed, so a free slot proves the state was not added.
        if (!m_slots[at].state)
            return nullptr;
    }
}
