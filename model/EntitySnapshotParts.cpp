#include "model/EntitySnapshotParts.h"

#include "model/EntitySnapshotCopy.h"
#include "model/ModelContext.h"

#include <algorithm>

using namespace EntitySnapshotCopy;

namespace {

EntitySnapshotParts::Fields fieldsOf(const TModellerEntity &entity)
{
    return {kindOf(entity), entity.NextPropertyNumber, entity.Name, entity.IconFile,
            entity.Description};
}

// The entity state holds the values of the copy, read without making a copy of it.
bool holds(const TModEntityKatastasi &entityState, const EntitySnapshot::EntityState &copy,
           const StatePositions &positions)
{
    if (entityState.Color != copy.Color || entityState.IconFile != copy.IconFile)
        return false;
    size_t matched = 0;
    for (const TModPropertyState *state : entityState.PropertyStates) {
        const auto found = positions.find(state);
        if (found == positions.end())
            continue;
        if (matched == copy.PropertyStates.size() || !(copy.PropertyStates[matched] == found->second))
            return false;
        ++matched;
    }
    return matched == copy.PropertyStates.size();
}

// The list holds the positions of exactly the entity states of the state's own list.
bool namesInOrder(const QList<TModEntityKatastasi *> &own, const QList<int> &list,
                  const TModEntityStates &entityStates)
{
    if (own.size() != list.size())
        return false;
    for (qsizetype i = 0; i < own.size(); ++i) {
        if (entityStates[size_t(list[i])].get() != own[i])
            return false;
    }
    return true;
}

// The positions of the entity states of the state's own list that the entity holds;
// the index of positions is made at the first call.
QList<int> positionsOf(const QList<TModEntityKatastasi *> &own, const TModEntityStates &entityStates,
                       EntityStatePositions &positions)
{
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
    qint64 bytes = qint64(chunk.size() * sizeof(EntitySnapshot::EntityState));
    for (const EntitySnapshot::EntityState &state : chunk)
        bytes += qint64(state.PropertyStates.size() * sizeof(EntitySnapshot::StateReference));
    return bytes;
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
    return of(entity, context, EntitySnapshotParts(), Scope::Everything);
}

EntitySnapshotParts EntitySnapshotParts::of(const TModellerEntity &entity,
                                            const ModelContext &context,
                                            const EntitySnapshotParts &previous, Scope scope)
{
    EntitySnapshotParts parts = previous;
    parts.m_fields = fieldsOf(entity);
    if (scope == Scope::Fields)
        return parts;

    Properties properties;
    properties.reserve(entity.Properties.size());
    for (const auto &property : entity.Properties)
        properties.push_back(propertyOf(*property, context.dataTypes, {}));
    parts.m_properties = sharedIfEqual(std::move(properties), previous.m_properties);

    // Properties and states keep their places, and new ones hold no entity states.
    parts.m_links.resize(entity.Properties.size());
    for (size_t p = 0; p < entity.Properties.size(); ++p)
        parts.m_links[p].resize(entity.Properties[p]->States.size());
    if (scope == Scope::Properties)
        return parts;

    const TModellerSimpleEntity *withEntityStates = withStates(&entity);
    const TModEntityStates noEntityStates;
    const TModEntityStates &entityStates =
        withEntityStates ? withEntityStates->EntityStates : noEntityStates;
    const StatePositions positions = statePositions(entity);
    parts.m_entityStateCount = qint64(entityStates.size());
    parts.m_entityStates.clear();
    for (size_t first = 0; first < entityStates.size(); first += ChunkSize) {
        const size_t end = std::min(entityStates.size(), first + ChunkSize);
        const size_t chunk = first / ChunkSize;
        const std::shared_ptr<const EntityStateChunk> old =
            chunk < previous.m_entityStates.size() ? previous.m_entityStates[chunk] : nullptr;
        const bool unchanged = old && old->size() == end - first
            && std::equal(entityStates.begin() + first, entityStates.begin() + end, old->begin(),
                          [&positions](const auto &live, const EntitySnapshot::EntityState &copy) {
                              return holds(*live, copy, positions);
                          });
        if (unchanged) {
            parts.m_entityStates.push_back(old);
            continue;
        }
        EntityStateChunk copies;
        copies.reserve(end - first);
        for (size_t i = first; i < end; ++i)
            copies.push_back(entityStateOf(*entityStates[i], positions));
        parts.m_entityStates.push_back(std::make_shared<const EntityStateChunk>(std::move(copies)));
    }

    // Each state's list as the entity states name it, in their order, which is its own
    // order unless links were made out of turn; only those lists are looked up by address.
    std::vector<std::vector<QList<int>>> lists(entity.Properties.size());
    for (size_t p = 0; p < entity.Properties.size(); ++p)
        lists[p].resize(entity.Properties[p]->States.size());
    int position = 0;
    for (const auto &chunk : parts.m_entityStates) {
        for (const EntitySnapshot::EntityState &copy : *chunk) {
            for (const EntitySnapshot::StateReference &reference : copy.PropertyStates)
                lists[size_t(reference.property)][size_t(reference.state)].append(position);
            ++position;
        }
    }
    EntityStatePositions entityStatePositions;
    for (size_t p = 0; p < entity.Properties.size(); ++p) {
        const TModPropertyStates &states = entity.Properties[p]->States;
        for (size_t s = 0; s < states.size(); ++s) {
            QList<int> &list = lists[p][s];
            if (!namesInOrder(states[s]->EntityStates, list, entityStates))
                list = positionsOf(states[s]->EntityStates, entityStates, entityStatePositions);
            const bool kept = p < previous.m_links.size() && s < previous.m_links[p].size()
                              && previous.m_links[p][s] == list;
            parts.m_links[p][s] = kept ? previous.m_links[p][s] : std::move(list);
        }
    }
    return parts;
}

bool EntitySnapshotParts::sharesStructureWith(const EntitySnapshotParts &other) const
{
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

qint64 EntitySnapshotParts::bytesBeyond(const EntitySnapshotParts &other) const
{
    qint64 bytes = qint64(sizeof(*this)) + (m_fields.Name.size() + m_fields.Description.size()) * 2;
    if (m_properties && m_properties != other.m_properties)
        bytes += bytesOf(*m_properties);
    for (size_t c = 0; c < m_entityStates.size(); ++c) {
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
    if (m_properties) {
        for (const EntitySnapshot::Property &property : *m_properties)
            entity->Properties.push_back(restoreProperty(property, context));
    }
    TModellerSimpleEntity *withEntityStates = withStates(entity.get());
    if (!withEntityStates)
        return entity;
    withEntityStates->EntityStates.reserve(size_t(m_entityStateCount));
    for (const auto &chunk : m_entityStates) {
        for (const EntitySnapshot::EntityState &copy : *chunk) {
            TModEntityKatastasi *entityState =
                withEntityStates->AddEntityState(copy.IconFile, copy.Color);
            entityState->PropertyStates.reserve(qsizetype(copy.PropertyStates.size()));
            for (const EntitySnapshot::StateReference &reference : copy.PropertyStates)
                entityState->PropertyStates.append(
                    entity->Properties[size_t(reference.property)]->States[size_t(reference.state)].get());
        }
    }
    for (size_t p = 0; p < m_links.size(); ++p) {
        for (size_t s = 0; s < m_links[p].size(); ++s) {
            TModPropertyState &state = *entity->Properties[p]->States[s];
            state.EntityStates.reserve(m_links[p][s].size());
            for (int position : m_links[p][s])
                state.EntityStates.append(withEntityStates->EntityStates[size_t(position)].get());
        }
    }
    return entity;
}

EntitySnapshot EntitySnapshotParts::whole(const QString &guid) const
{
    EntitySnapshot snapshot{m_fields.Kind, m_fields.NextPropertyNumber, m_fields.Name,
                            m_fields.IconFile, m_fields.Description, guid, {}, {}};
    if (m_properties)
        snapshot.Properties = *m_properties;
    for (size_t p = 0; p < m_links.size(); ++p) {
        for (size_t s = 0; s < m_links[p].size(); ++s)
            snapshot.Properties[p].States[s].EntityStates = m_links[p][s];
    }
    for (const auto &chunk : m_entityStates)
        snapshot.EntityStates.insert(snapshot.EntityStates.end(), chunk->begin(), chunk->end());
    return snapshot;
}

bool EntitySnapshotParts::operator==(const EntitySnapshotParts &other) const
{
    if (!(m_fields == other.m_fields) || m_links != other.m_links
        || m_entityStateCount != other.m_entityStateCount)
        return false;
    const bool sameProperties = m_properties == other.m_properties
        || (m_properties && other.m_properties && *m_properties == *other.m_properties);
    if (!sameProperties)
        return false;
    for (size_t c = 0; c < m_entityStates.size(); ++c) {
        if (m_entityStates[c] != other.m_entityStates[c]
            && *m_entityStates[c] != *other.m_entityStates[c])
            return false;
    }
    return true;
}
