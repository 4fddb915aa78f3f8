#include "entityfiles/EntityFileWords.h"

#include "model/DataType.h"
#include "model/Entity.h"
#include "model/ModelContext.h"

QString KindWord(const TModellerEntity &entity)
{
    switch (kindOf(entity)) {
    case EntityKind::Logical:
        return QStringLiteral("LOGIC");
    case EntityKind::Simple:
        return QStringLiteral("INTEGER");
    case EntityKind::Plain:
        break;
    }
    return QStringLiteral("OBJECT");
}

QString TypeWord(const TModellerEntity &entity, const TModProperty &property)
{
    const TModDataTypes &types = entity.context().dataTypes;
    if (kindOf(entity) == EntityKind::Logical) {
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
    if (word == QStringLiteral("INTEGER"))
        property.DataType = types.integer();
    else if (word == QStringLiteral("DOUBLE"))
        property.DataType = types.real();
    else if (word == QStringLiteral("EVENTUAL"))
        property.DataType = types.eventual();
    else if (word == QStringLiteral("DISCRETE"))
        property.DataType = types.discrete();
}

void ClearPlaceholderDescription(TModellerEntity &entity)
{
    if (entity.Description.contains(u'[') && entity.Description.contains(u']'))
        entity.Description.clear();
}
