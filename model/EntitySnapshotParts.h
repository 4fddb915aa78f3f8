#pragma once

#include "model/EntitySnapshot.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

struct ModelContext;

// The values of an EntitySnapshot, without the identifier, kept in parts that are
// shared between snapshots where they are equal: the entity's own fields, the
// properties (their states without the entity-state lists), the entity states in
// chunks, and each property state's list of entity states. Taking a snapshot with
// the previous one beside it shares every part that did not change, so a step of
// the undo history costs memory in proportion to what its edit touched.
class EntitySnapshotParts
{
public:
    // What an edit may have changed; the rest is shared from the previous snapshot
    // without being read again.
    enum class Scope {
        Fields,     // name, picture, description
        Properties, // also the properties and their states, no entity state or link
        Everything,
    };
    static constexpr size_t ChunkSize = 4096;

    struct Fields
    {
        EntityKind Kind = EntityKind::Plain;
        int NextPropertyNumber = 0;
        QString Name;
        QString IconFile;
        QString Description;

        bool operator==(const Fields &) const = default;
    };
    using Properties = std::vector<EntitySnapshot::Property>;
    // A run of entity states in flat lists: each one's picture and colour, and the
    // references to their property states one after another (entity state i's end at
    // Ends[i]), so that copying a chunk takes a few allocations, not one per state.
    struct EntityStateChunk
    {
        std::vector<QString> IconFiles;
        std::vector<quint32> Colors;
        std::vector<quint32> Ends;
        std::vector<EntitySnapshot::StateReference> References;

        size_t size() const { return Colors.size(); }
        size_t begin(size_t i) const { return i == 0 ? 0 : Ends[i - 1]; }
        bool operator==(const EntityStateChunk &) const = default;
    };

    // The whole entity, sharing nothing.
    static EntitySnapshotParts of(const TModellerEntity &entity, const ModelContext &context);
    // The entity as it is now, where scope says it may differ from previous; parts
    // equal to previous's are previous's own.
    static EntitySnapshotParts of(const TModellerEntity &entity, const ModelContext &context,
                                  const EntitySnapshotParts &previous, Scope scope);

    const Fields &fields() const { return m_fields; }
    // Whether both hold the very same properties, entity states and links (shared,
    // not only equal), so that going from one to the other changes fields alone.
    bool sharesStructureWith(const EntitySnapshotParts &other) const;
    // Heap bytes held by the parts this snapshot does not share with other; an
    // estimate that counts texts and lists by their lengths.
    qint64 bytesBeyond(const EntitySnapshotParts &other) const;

    // Puts the fields into the entity.
    void applyFields(TModellerEntity &entity) const;
    // A new entity holding the values, with the identifier given.
    std::unique_ptr<TModellerEntity> restore(const ModelContext &context, const QString &guid) const;
    // The same values as one plain snapshot with the identifier given.
    EntitySnapshot whole(const QString &guid) const;

    bool operator==(const EntitySnapshotParts &other) const;

private:
    Fields m_fields;
    std::shared_ptr<const Properties> m_properties;
    std::vector<std::shared_ptr<const EntityStateChunk>> m_entityStates;
    // Per property, per state: positions in the entity states, in the state's order.
    std::vector<std::vector<QList<int>>> m_links;
    qint64 m_entityStateCount = 0;
};
