/*
 * Takes, compares and rebuilds snapshots whose parts are shared with an earlier snapshot by
 * pointer. Taking one starts from a copy of the previous one and works from fields to properties
 * to entity-state chunks to links, stopping where the scope ends; a part found equal keeps its
 * earlier address. Comparison and memory counting can then test addresses before or instead of
 * values. Restoring makes properties first, then entity states, then the property states' lists.
 * Larger entities are handled in parallel, with each call writing to its own slot.
 */
#include "model/EntitySnapshotParts.h"

#include "model/EntitySnapshotCopy.h"
#include "model/InParallel.h"
#include "model/PropertyStateTable.h"
#include "model/ModelContext.h"

#include <algorithm>

using namespace EntitySnapshotCopy;

namespace {

EntitySnapshotParts::Fields fieldsOf(const TModellerEntity &entity)
{
    return {kindOf(entity), entity.NextPropertyNumber, entity.Name, entity.IconFile,
            entity.Description};
}

// The entity state holds the values of the chunk's entity state i, read without
// making a copy of it.
bool holds(const TModEntityKatastasi &entityState, const EntitySnapshotParts::EntityStateChunk &chunk,
           size_t i, const PropertyStateTable &positions)
{
    if (entityState.Color != chunk.Colors[i] || entityState.IconFile != chunk.IconFiles[i])
        return false;
    // With Ends of {2, 5}, entity state 1 owns the references at 2, 3 and 4.
    size_t next = chunk.begin(i);
    const size_t end = chunk.Ends[i];
    for (const TModPropertyState *state : entityState.PropertyStates) {
        const EntitySnapshot::StateReference *found = positions.find(state);
        // append leaves out the same unknown property states, so skipping them here lets an
        // unchanged entity state match the chunk that was made from it.
        if (!found)
            continue;
        // The order counts as well as the content: the same two references the other way round are
        // a difference.
        if (next == end || !(chunk.References[next] == *found))
            return false;
        ++next;
    }
    // References left over mean that the entity state has lost links since the chunk was made.
    return next == end;
}

void append(EntitySnapshotParts::EntityStateChunk &chunk, const TModEntityKatastasi &entityState,
            const PropertyStateTable &positions)
{
    chunk.IconFiles.push_back(entityState.IconFile);
    chunk.Colors.push_back(entityState.Color);
    for (const TModPropertyState *state : entityState.PropertyStates) {
        if (const EntitySnapshot::StateReference *found = positions.find(state))
            chunk.References.push_back(*found);
    }
    // The end is stored after the references are added, and an entity state without any repeats
    // the previous end. Entity states with 2, 0 and 1 references give Ends of 2, 2 and 3.
    chunk.Ends.push_back(quint32(chunk.References.size()));
}

// The list holds the positions of exactly the entity states of the state's own list
// (any list: one of an older snapshot may name positions the entity no longer has).
bool namesInOrder(const QList<TModEntityKatastasi *> &own, const QList<int> &list,
                  const TModEntityStates &entityStates)
{
    if (own.size() != list.size())
        return false;
    for (qsizetype i = 0; i < own.size(); ++i) {
        const int position = list[i];
        // The range is tested before the position is used as an index. Entity states are compared
        // by address, so another one with equal values does not count as the same.
        if (position < 0 || size_t(position) >= entityStates.size()
            || entityStates[size_t(position)].get() != own[i])
            return false;
    }
    return true;
}

// The positions of the entity states of the state's own list that the entity holds;
// the index of positions is made at the first call.
QList<int> positionsOf(const QList<TModEntityKatastasi *> &own, const TModEntityStates &entityStates,
                       EntityStatePositions &positions)
{
    // An empty map means the index has not been made yet. Later calls reuse it, so the caller must
    // pass the same unchanged entity states along with the same map.
    if (positions.empty()) {
        positions.reserve(entityStates.size());
        for (size_t i = 0; i < entityStates.size(); ++i)
            positions.emplace(entityStates[i].get(), int(i));
    }
    QList<int> list;
    list.reserve(own.size());
    for (const TModEntityKatastasi *entityState : own) {
        if (const auto found = positions.find(entityState); found != positions.end())
            list.append(found->second);
    }
    return list;
}

// Compares by value and drops the new value when it is equal. Handing back the earlier pointer is
// what lets sharesStructureWith and bytesBeyond recognise an unchanged part by its address alone.
template<typename T>
std::shared_ptr<const T> sharedIfEqual(T value, const std::shared_ptr<const T> &previous)
{
    if (previous && *previous == value)
        return previous;
    return std::make_shared<const T>(std::move(value));
}

qint64 bytesOf(const QList<int> &list)
{
    return list.size() * qint64(sizeof(int));
}

qint64 bytesOf(const EntitySnapshotParts::EntityStateChunk &chunk)
{
    // One picture, one colour and one end are counted for each entity state, then the references
    // of the whole chunk.
    return qint64(chunk.size() * (sizeof(QString) + sizeof(quint32) + sizeof(quint32))
                  + chunk.References.size() * sizeof(EntitySnapshot::StateReference));
}

qint64 bytesOf(const EntitySnapshotParts::Properties &properties)
{
    qint64 bytes = 0;
    for (const EntitySnapshot::Property &property : properties) {
        bytes += qint64(sizeof(property))
                 + qint64(property.States.size() * sizeof(EntitySnapshot::PropertyState));
        if (property.EventualRows)
            bytes += qint64(property.EventualRows->size() * sizeof(EntitySnapshot::EventualRow));
    }
    return bytes;
}

} // namespace

EntitySnapshotParts EntitySnapshotParts::of(const TModellerEntity &entity,
                                            const ModelContext &context)
{
    // An empty previous snapshot offers nothing to share, so all parts are built new.
    return of(entity, context, EntitySnapshotParts(), Scope::Everything);
}

EntitySnapshotParts EntitySnapshotParts::of(const TModellerEntity &entity,
                                            const ModelContext &context,
                                            const EntitySnapshotParts &previous, Scope scope)
{
    // Copying the previous snapshot copies pointers and implicitly shared lists, not the data
    // behind them. Whatever the scope leaves out is therefore already in place at the early
    // returns.
    EntitySnapshotParts parts = previous;
    parts.m_fields = fieldsOf(entity);
    if (scope == Scope::Fields)
        return parts;

    Properties properties;
    properties.reserve(entity.Properties.size());
    // The empty map makes propertyOf leave the states' entity-state lists empty. Links live in
    // m_links instead, so a changed link does not make the properties differ and force a new copy
    // of them.
    for (const auto &property : entity.Properties)
        properties.push_back(propertyOf(*property, context.dataTypes, {}));
    parts.m_properties = sharedIfEqual(std::move(properties), previous.m_properties);

    // Properties and states keep their places, and new ones hold no entity states.
    parts.m_links.resize(entity.Properties.size());
    // Resizing keeps the lists already there, which serve below as the guess to check against the
    // live entity.
    for (size_t p = 0; p < entity.Properties.size(); ++p)
        parts.m_links[p].resize(entity.Properties[p]->States.size());
    if (scope == Scope::Properties)
        return parts;

    const TModellerSimpleEntity *withEntityStates = withStates(&entity);
    // The empty list stands in for an entity without entity states, so the steps below need no
    // separate case: there are no chunks, and each property state's list is checked against
    // nothing.
    const TModEntityStates noEntityStates;
    const TModEntityStates &entityStates =
        withEntityStates ? withEntityStates->EntityStates : noEntityStates;
    const PropertyStateTable positions = PropertyStateTable::of(entity);
    parts.m_entityStateCount = qint64(entityStates.size());
    // The chunks are read side by side; nothing changes the entity meanwhile.
    const size_t chunks = (entityStates.size() + ChunkSize - 1) / ChunkSize;
    // The count is rounded up: 4096 entity states make one chunk and 4097 make two. The slots are
    // made before the parallel loop, so no call resizes the vector while another writes to it.
    parts.m_entityStates.assign(chunks, nullptr);
    forEachIndex(chunks, chunks > 1, [&](size_t chunk) {
        const size_t first = chunk * ChunkSize;
        const size_t end = std::min(entityStates.size(), first + ChunkSize);
        // Chunks are matched by place. Adding an entity state at the end leaves the full chunks
        // before it equal, while removing one shifts those after it, so its own chunk and the
        // later ones are compared with shifted values.
        const std::shared_ptr<const EntityStateChunk> old =
            chunk < previous.m_entityStates.size() ? previous.m_entityStates[chunk] : nullptr;
        // Equal sizes also keep the index i - first inside the old chunk. With 5000 entity states,
        // chunk 1 covers 4096 to 4999 and must have held 904 before.
        bool unchanged = old && old->size() == end - first;
        for (size_t i = first; unchanged && i < end; ++i)
            unchanged = holds(*entityStates[i], *old, i - first, positions);
        if (unchanged) {
            parts.m_entityStates[chunk] = old;
            return;
        }
        EntityStateChunk copies;
        copies.IconFiles.reserve(end - first);
        copies.Colors.reserve(end - first);
        copies.Ends.reserve(end - first);
        // The old chunk's number of references is a guess that spares repeated growth; the vector
        // still grows if there are more.
        if (old)
            copies.References.reserve(old->References.size());
        for (size_t i = first; i < end; ++i)
            append(copies, *entityStates[i], positions);
        parts.m_entityStates[chunk] = std::make_shared<const EntityStateChunk>(std::move(copies));
    });

    // A state's list is the positions of the entity states its own list names, so one
    // whose own list still names those of the list in its place before keeps that list,
    // checked by address without building it again.
    std::vector<std::vector<char>> changed(entity.Properties.size());
    // Flattening the (property, state) pairs gives one index range to divide, however unevenly the
    // states are spread over the properties.
    std::vector<std::pair<size_t, size_t>> allStates;
    for (size_t p = 0; p < entity.Properties.size(); ++p) {
        changed[p].resize(entity.Properties[p]->States.size());
        for (size_t s = 0; s < changed[p].size(); ++s)
            allStates.emplace_back(p, s);
    }
    forEachIndex(allStates.size(), chunks > 1, [&](size_t index) {
        const auto [p, s] = allStates[index];
        // Each flag is a char of its own, so calls running at the same time can write neighbouring
        // flags. A vector<bool> packs several flags into one memory location, and such writes
        // would be a data race.
        changed[p][s] = !namesInOrder(entity.Properties[p]->States[s]->EntityStates,
                                      parts.m_links[p][s], entityStates);
    });
    const bool anyChanged = std::any_of(changed.begin(), changed.end(), [](const auto &states) {
        return std::any_of(states.begin(), states.end(), [](char c) { return c != 0; });
    });
    // With no list changed, the links copied from the previous snapshot are still right and stay
    // shared with it.
    if (!anyChanged)
        return parts;

    // The changed lists as the entity states name them, in their order, which is their own
    // order unless links were made out of turn; only those are looked up by address.
    std::vector<std::vector<QList<int>>> lists(entity.Properties.size());
    for (size_t p = 0; p < entity.Properties.size(); ++p) {
        const TModPropertyStates &states = entity.Properties[p]->States;
        lists[p].resize(states.size());
        for (size_t s = 0; s < states.size(); ++s) {
            if (changed[p][s])
                lists[p][s].reserve(states[s]->EntityStates.size());
        }
    }
    // position runs on through all chunks, while next starts again at 0 in each because Ends and
    // References count within their chunk. The first entity state of the second chunk is position
    // 4096.
    int position = 0;
    for (const auto &chunk : parts.m_entityStates) {
        size_t next = 0;
        for (size_t i = 0; i < chunk->size(); ++i, ++position) {
            // Ends never decreases within a chunk, so next carries on where the entity state
            // before stopped and each reference is visited once.
            for (; next < chunk->Ends[i]; ++next) {
                const EntitySnapshot::StateReference &reference = chunk->References[next];
                const size_t p = size_t(reference.property);
                const size_t s = size_t(reference.state);
                // Lists that are not marked keep the previous snapshot's data, so building them
                // again would only waste memory and undo the sharing.
                if (changed[p][s])
                    lists[p][s].append(position);
            }
        }
    }
    // This index is shared by all lists that need a lookup and stays empty when none does.
    EntityStatePositions entityStatePositions;
    for (size_t p = 0; p < entity.Properties.size(); ++p) {
        const TModPropertyStates &states = entity.Properties[p]->States;
        for (size_t s = 0; s < states.size(); ++s) {
            if (!changed[p][s])
                continue;
            QList<int> &list = lists[p][s];
            // The walk above yields rising positions, which can differ from the state's own order.
            // If entity state 1 was linked before entity state 0, the walk gives 0, 1 but the own
            // list needs 1, 0, which positionsOf reads from the list itself.
            if (!namesInOrder(states[s]->EntityStates, list, entityStates))
                list = positionsOf(states[s]->EntityStates, entityStates, entityStatePositions);
            parts.m_links[p][s] = std::move(list);
        }
    }
    return parts;
}

bool EntitySnapshotParts::sharesStructureWith(const EntitySnapshotParts &other) const
{
    // Comparing the vectors of shared pointers compares addresses, so this costs no reading of
    // chunks. A false result means that something is not shared, not that the values differ.
    if (m_properties != other.m_properties || m_entityStates != other.m_entityStates
        || m_links.size() != other.m_links.size())
        return false;
    for (size_t p = 0; p < m_links.size(); ++p) {
        if (m_links[p].size() != other.m_links[p].size())
            return false;
        for (size_t s = 0; s < m_links[p].size(); ++s) {
            if (!m_links[p][s].isSharedWith(other.m_links[p][s]))
                return false;
        }
    }
    return true;
}

// Measured against an empty snapshot, this gives the estimate for the whole of this one.
qint64 EntitySnapshotParts::bytesBeyond(const EntitySnapshotParts &other) const
{
    // QString holds UTF-16, so each unit of text counts two bytes.
    qint64 bytes = qint64(sizeof(*this)) + (m_fields.Name.size() + m_fields.Description.size()) * 2;
    if (m_properties && m_properties != other.m_properties)
        bytes += bytesOf(*m_properties);
    for (size_t c = 0; c < m_entityStates.size(); ++c) {
        // A chunk is shared only with the one at the same place, and a place the other snapshot
        // lacks counts in full.
        if (c >= other.m_entityStates.size() || m_entityStates[c] != other.m_entityStates[c])
            bytes += bytesOf(*m_entityStates[c]);
    }
    for (size_t p = 0; p < m_links.size(); ++p) {
        for (size_t s = 0; s < m_links[p].size(); ++s) {
            const bool shared = p < other.m_links.size() && s < other.m_links[p].size()
                                && m_links[p][s].isSharedWith(other.m_links[p][s]);
            if (!shared)
                bytes += bytesOf(m_links[p][s]);
        }
    }
    return bytes;
}

// The kind is not applied because it is fixed by the entity's class. The entity's identifier is
// left as it is.
void EntitySnapshotParts::applyFields(TModellerEntity &entity) const
{
    entity.NextPropertyNumber = m_fields.NextPropertyNumber;
    entity.Name = m_fields.Name;
    entity.IconFile = m_fields.IconFile;
    entity.Description = m_fields.Description;
}

std::unique_ptr<TModellerEntity> EntitySnapshotParts::restore(const ModelContext &context,
                                                              const QString &guid) const
{
    std::unique_ptr<TModellerEntity> entity = newEntityOfKind(m_fields.Kind, context);
    applyFields(*entity);
    entity->Guid = guid;
    // A snapshot that was never taken from an entity has no properties part, which is treated as
    // having no properties.
    if (m_properties) {
        for (const EntitySnapshot::Property &property : *m_properties)
            entity->Properties.push_back(restoreProperty(property, context));
    }
    TModellerSimpleEntity *withEntityStates = withStates(entity.get());
    if (!withEntityStates)
        return entity;
    // The new entity is no one else's yet: its chunks, and then its property states'
    // lists, are filled side by side.
    TModEntityStates &entityStates = withEntityStates->EntityStates;
    // All slots exist before the parallel loop, so filling one neither moves the others nor
    // changes the vector's size.
    entityStates.resize(size_t(m_entityStateCount));
    std::vector<size_t> chunkStarts(m_entityStates.size(), 0);
    // Each start is the sum of the sizes before it: chunks of 4096 and 904 entity states start at
    // 0 and 4096.
    for (size_t c = 1; c < m_entityStates.size(); ++c)
        chunkStarts[c] = chunkStarts[c - 1] + m_entityStates[c - 1]->size();
    const bool parallel = m_entityStates.size() > 1;
    // This pass fills only the entity states' side of the links. Entity states in different chunks
    // can name the same property state, so appending to its list here would let two calls change
    // one list at once and would lose its own order.
    forEachIndex(m_entityStates.size(), parallel, [&](size_t c) {
        const EntityStateChunk &chunk = *m_entityStates[c];
        for (size_t i = 0; i < chunk.size(); ++i) {
            auto entityState = std::make_unique<TModEntityKatastasi>(chunk.IconFiles[i], chunk.Colors[i]);
            entityState->PropertyStates.reserve(qsizetype(chunk.Ends[i] - chunk.begin(i)));
            for (size_t r = chunk.begin(i); r < chunk.Ends[i]; ++r) {
                const EntitySnapshot::StateReference &reference = chunk.References[r];
                entityState->PropertyStates.append(
                    entity->Properties[size_t(reference.property)]->States[size_t(reference.state)].get());
            }
            entityStates[chunkStarts[c] + i] = std::move(entityState);
        }
    });
    std::vector<std::pair<size_t, size_t>> lists;
    for (size_t p = 0; p < m_links.size(); ++p) {
        for (size_t s = 0; s < m_links[p].size(); ++s)
            lists.emplace_back(p, s);
    }
    // The second pass needs the entity states made by the first, as it takes their addresses. Each
    // call fills the list of one property state, so no two calls touch the same list.
    forEachIndex(lists.size(), parallel, [&](size_t l) {
        const auto [p, s] = lists[l];
        TModPropertyState &state = *entity->Properties[p]->States[s];
        state.EntityStates.reserve(m_links[p][s].size());
        for (int position : m_links[p][s])
            state.EntityStates.append(entityStates[size_t(position)].get());
    });
    return entity;
}

EntitySnapshot EntitySnapshotParts::whole(const QString &guid) const
{
    EntitySnapshot snapshot{m_fields.Kind, m_fields.NextPropertyNumber, m_fields.Name,
                            m_fields.IconFile, m_fields.Description, guid, {}, {}};
    if (m_properties)
        snapshot.Properties = *m_properties;
    // The properties part has empty entity-state lists, so the links are put back here. This
    // relies on m_links having the same shape as the properties, which taking a snapshot ensures
    // by resizing it.
    for (size_t p = 0; p < m_links.size(); ++p) {
        for (size_t s = 0; s < m_links[p].size(); ++s)
            snapshot.Properties[p].States[s].EntityStates = m_links[p][s];
    }
    snapshot.EntityStates.reserve(size_t(m_entityStateCount));
    for (const auto &chunk : m_entityStates) {
        for (size_t i = 0; i < chunk->size(); ++i) {
            // References is one run for the whole chunk, so each entity state gets a copy of its
            // own range, from begin(i) up to but not including Ends[i].
            const auto references = chunk->References.begin();
            snapshot.EntityStates.push_back(
                {chunk->IconFiles[i], chunk->Colors[i],
                 {references + qsizetype(chunk->begin(i)), references + qsizetype(chunk->Ends[i])}});
        }
    }
    return snapshot;
}

bool EntitySnapshotParts::operator==(const EntitySnapshotParts &other) const
{
    // Equal entity-state counts also mean equal numbers of chunks, since the chunk size is fixed.
    // The loop below relies on this when it indexes the other snapshot's chunks.
    if (!(m_fields == other.m_fields) || m_links != other.m_links
        || m_entityStateCount != other.m_entityStateCount)
        return false;
    // Equal addresses settle the matter without reading the properties; values are compared only
    // when both sides have a part of their own.
    const bool sameProperties = m_properties == other.m_properties
        || (m_properties && other.m_properties && *m_properties == *other.m_properties);
    if (!sameProperties)
        return false;
    for (size_t c = 0; c < m_entityStates.size(); ++c) {
        // Shared chunks are passed over by address, so comparing neighbouring snapshots reads just
        // the chunks that were built anew.
        if (m_entityStates[c] != other.m_entityStates[c]
            && *m_entityStates[c] != *other.m_entityStates[c])
            return false;
    }
    return true;
}
