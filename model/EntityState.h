#pragma once

#include <QList>
#include <QString>

#include <memory>

class TModPropertyState;

// A thumbnail picture made by the views. The model owns it without knowing pictures,
// so that the model stays free of Qt Gui.
class EntityStateThumbnail
{
public:
    virtual ~EntityStateThumbnail();
};

// One entity state: a picture bound to the property states that were selected
// when it was made. PropertyStates are references that the views keep symmetric
// with TModPropertyState::EntityStates.
class TModEntityKatastasi
{
public:
    TModEntityKatastasi(const QString &iconFile, quint32 color)
        : IconFile(iconFile), Color(color) {}

    QString IconFile;
    quint32 Color;
    std::unique_ptr<EntityStateThumbnail> Thumbnail;
    QList<TModPropertyState *> PropertyStates;
};

// Links an entity state and a property state on both sides.
void linkStates(TModEntityKatastasi *entityState, TModPropertyState *propertyState);
// Removes the entity state from the EntityStates of every property state it uses
// and empties its PropertyStates.
void unlinkEntityState(TModEntityKatastasi *entityState);
