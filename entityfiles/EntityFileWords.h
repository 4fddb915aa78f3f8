#pragma once

#include "core/EditorVersion.h"
#include "model/Entity.h"

#include <QString>

#include <optional>

class TEntityManager;
class TModellerEntity;
class TModProperty;

// The kind word of an entity in both files ("LOGIC", "INTEGER", "OBJECT") and the
// class of its object in the XML file ("LogicalEntity", "EntitySimple", "Entity");
// the logical class is tested first. The readers map them back to a kind.
QString KindWord(const TModellerEntity &entity);
QString ObjectClassWord(const TModellerEntity &entity);
std::optional<EntityKind> KindOfKindWord(const QString &word);
std::optional<EntityKind> KindOfObjectClass(const QString &word);

// Makes the manager's new entity of that kind (NewPlainEntity and its siblings).
void NewEntityOfKind(TEntityManager &manager, EntityKind kind);

// The type word of a property: a simple entity's "INTEGER" or "DOUBLE" (empty for any
// other type, which is then not written), a logical entity's "EVENTUAL" or "DISCRETE".
QString TypeWord(const TModellerEntity &entity, const TModProperty &property);

// Sets the property's type from a type word of the entity's kind; any other word
// leaves the type as it is. A file cannot give a simple entity an EVENTUAL property,
// which would lack the eventual rows that such a property always has.
void ApplyTypeWord(const TModellerEntity &entity, TModProperty &property, const QString &word);

// A description still showing the description box's bracketed placeholder (it holds
// both "[" and "]") is stored as empty, and emptied in the editor too.
void ClearPlaceholderDescription(TModellerEntity &entity);
