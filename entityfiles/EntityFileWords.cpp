/*
 * Translates between the model's entity kinds and property types and the words that entity files
 * hold for them. The kind words come from one table, searched by kind for writing and by word for
 * reading. The type words depend on the entity's kind as well, so TypeWord and ApplyTypeWord both
 * branch on it first and have to be changed together. Words are compared exactly, case included.
 */
#include "entityfiles/EntityFileWords.h"

#include "model/DataType.h"
#include "model/EntityManager.h"
#include "model/ModelContext.h"

namespace {

// One row ties a kind to both its words, so writing and reading cannot drift apart.
struct KindWords
{
    EntityKind kind;
    const char *kindWord;
    const char *objectClass;
};

constexpr KindWords Words[] = {
    {EntityKind::Plain, "OBJECT", "Entity"},
    {EntityKind::Simple, "INTEGER", "EntitySimple"},
    {EntityKind::Logical, "LOGIC", "LogicalEntity"},
};

const KindWords &wordsOf(EntityKind kind)
{
    for (const KindWords &words : Words) {
        if (words.kind == kind)
            return words;
    }
    // A kind missing from the table is written with the words of the first row, the plain one.
    return Words[0];
}

// The member pointer chooses the column: kindWord finds "LOGIC", objectClass finds
// "LogicalEntity", and both give Logical. An unknown word gives nullopt, which ReadEntityMof
// answers with a refusal.
template<typename Member> std::optional<EntityKind> kindOfWord(const QString &word, Member member)
{
    for (const KindWords &words : Words) {
        if (word == QLatin1String(words.*member))
            return words.kind;
    }
    return std::nullopt;
}

} // namespace

QString KindWord(const TModellerEntity &entity)
{
    return QLatin1String(wordsOf(kindOf(entity)).kindWord);
}

QString ObjectClassWord(const TModellerEntity &entity)
{
    return QLatin1String(wordsOf(kindOf(entity)).objectClass);
}

std::optional<EntityKind> KindOfKindWord(const QString &word)
{
    return kindOfWord(word, &KindWords::kindWord);
}

std::optional<EntityKind> KindOfObjectClass(const QString &word)
{
    return kindOfWord(word, &KindWords::objectClass);
}

void NewEntityOfKind(TEntityManager &manager, EntityKind kind)
{
    switch (kind) {
    case EntityKind::Plain:
        manager.NewPlainEntity();
        break;
    case EntityKind::Simple:
        manager.NewSimpleEntity();
        break;
    case EntityKind::Logical:
        manager.NewLogicalEntity();
        break;
    }
}

QString TypeWord(const TModellerEntity &entity, const TModProperty &property)
{
    const TModDataTypes &types = entity.context().dataTypes;
    if (kindOf(entity) == EntityKind::Logical) {
        // A logical property that is not eventual is written as discrete, whatever its type.
        return property.DataType == types.eventual() ? QStringLiteral("EVENTUAL")
                                                     : QStringLiteral("DISCRETE");
    }
    if (property.DataType == types.integer())
        return QStringLiteral("INTEGER");
    if (property.DataType == types.real())
        return QStringLiteral("DOUBLE");
    return QString();
}

void ApplyTypeWord(const TModellerEntity &entity, TModProperty &property, const QString &word)
{
    const TModDataTypes &types = entity.context().dataTypes;
    if (kindOf(entity) == EntityKind::Logical) {
        // The kind guards the words: "INTEGER" on a logical entity, or "DISCRETE" on a simple one,
        // changes nothing.
        if (word == QStringLiteral("EVENTUAL"))
            property.DataType = types.eventual();
        else if (word == QStringLiteral("DISCRETE"))
            property.DataType = types.discrete();
    } else if (word == QStringLiteral("INTEGER")) {
        property.DataType = types.integer();
    } else if (word == QStringLiteral("DOUBLE")) {
        property.DataType = types.real();
    }
}

void ClearPlaceholderDescription(TModellerEntity &entity)
{
    if (entity.Description.contains(u'[') && entity.Description.contains(u']'))
        entity.Description.clear();
}
