#pragma once

#include "model/EntityState.h"
#include "model/Property.h"

#include <QString>

#include <memory>
#include <vector>

class QRandomGenerator;
struct ModelContext;

using TModProperties = std::vector<std::unique_ptr<TModProperty>>;
using TModEntityStates = std::vector<std::unique_ptr<TModEntityKatastasi>>;

// A plain entity: name, picture and description, no properties.
class TModellerEntity
{
public:
    explicit TModellerEntity(const ModelContext &context);
    virtual ~TModellerEntity();

    TModellerEntity(const TModellerEntity &) = delete;
    TModellerEntity &operator=(const TModellerEntity &) = delete;

    int NextPropertyNumber = 0;
    QString Name;
    QString IconFile;
    QString Description;
    QString Guid;
    TModProperties Properties;

    // The first property with exactly that name (case counts), or nullptr.
    TModProperty *FindProperty(const QString &name) const;
    int IndexOfProperty(const QString &name) const;
    // Appends a property named "[" + language text 62 + number + "]". A logical
    // entity's property becomes DISCRETE with one eventual row.
    TModProperty *AddProperty();

    const ModelContext &context() const { return m_context; }

private:
    virtual void prepareNewProperty(TModProperty &) {}

    const ModelContext &m_context;
};

// A quantitative entity: INTEGER and REAL properties and entity states.
class TModellerSimpleEntity : public TModellerEntity
{
public:
    using TModellerEntity::TModellerEntity;
    ~TModellerSimpleEntity() override;

    TModEntityStates EntityStates;

    // Appends an entity state with no property states; the caller links both sides.
    TModEntityKatastasi *AddEntityState(const QString &iconFile, quint32 color);
};

// An entity of EVENTUAL and DISCRETE properties. Derives from the simple entity, so
// kind decisions test for the logical class first.
class TModellerLogicalEntity : public TModellerSimpleEntity
{
public:
    using TModellerSimpleEntity::TModellerSimpleEntity;

private:
    void prepareNewProperty(TModProperty &property) override;
};

enum class EntityKind { Plain, Simple, Logical };

// Tests the logical class before the simple class it derives from.
EntityKind kindOf(const TModellerEntity &entity);
// The entity as an entity with properties and entity states (simple or logical),
// or nullptr for a plain entity.
TModellerSimpleEntity *withStates(TModellerEntity *entity);
const TModellerSimpleEntity *withStates(const TModellerEntity *entity);

// A new identifier: Data1 (8 hex digits), "-", Data2 (4), "-", Data3 (4) and the
// eight bytes of Data4, uppercase, 34 characters.
QString NewEntityGuid();

// The entity-state colour: blue, then green, then red, each Random(155) + Random(100).
quint32 DrawEntityStateColor(QRandomGenerator &random);
