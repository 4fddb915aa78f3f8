#pragma once

#include "model/EntitySnapshot.h"

#include <cstddef>
#include <vector>

class TModellerEntity;
class TModPropertyState;

// Where property states sit, by (property, state) position, found by their addresses: a
// small open hash table probed in place, since every link of every entity state is
// looked up in it when a large entity is read or placed.
class PropertyStateTable
{
public:
    using Place = EntitySnapshot::StateReference;

    // Room for count states, the table at most a quarter full.
    explicit PropertyStateTable(std::size_t count = 0);
    // Every state of every property of the entity, at its place.
    static PropertyStateTable of(const TModellerEntity &entity);

    void add(const TModPropertyState *state, Place place);
    // The state's place, or nullptr for a state not added (or none).
    const Place *find(const TModPropertyState *state) const;
    bool empty() const { return m_count == 0; }

private:
    struct Slot
    {
        const TModPropertyState *state = nullptr;
        Place place;
    };
    std::size_t slotOf(const TModPropertyState *state) const;

    std::vector<Slot> m_slots;
    int m_bits = 4;
    std::size_t m_count = 0;
};
