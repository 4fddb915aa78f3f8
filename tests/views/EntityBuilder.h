/*
 * Sets up an entity of a wanted shape for tests. The constructor has the manager create the
 * entity, then names its properties and splits their states. Tests then reach the parts through
 * entity() and state(), and addEntityState binds a new entity state to chosen positions.
 */
#pragma once

#include "core/LanguageTexts.h"
#include "model/EntityManager.h"
#include "tests/support/RecordingUserMessages.h"

#include <QList>
#include <QStringList>

// An entity manager holding a simple (or logical) entity whose properties are
// named p, q, r, ... and have the given numbers of states.
struct EntityBuilder
{
    explicit EntityBuilder(const QList<int> &stateCounts, bool logical = false)
    {
        if (logical)
            manager.NewLogicalEntity();
        else
            manager.NewSimpleEntity();
        for (qsizetype i = 0; i < stateCounts.size(); ++i) {
            // The new entity already has its first property, so only the later ones are added.
            TModProperty *property =
                i == 0 ? entity().Properties.front().get() : entity().AddProperty();
            property->Name = QString(QChar(u'p' + int(i)));
            // Each split is applied to the widest state, which has the most room. The loop also
            // ends when SplitState refuses, so a property can end up with fewer states than asked
            // for.
            while (int(property->States.size()) < stateCounts[i]
                   && property->SplitState(widestState(*property))) {
            }
        }
    }

    static int widestState(const TModProperty &property)
    {
        int widest = 0;
        for (size_t s = 0; s < property.States.size(); ++s) {
            const auto width = [&](size_t i) {
                return property.States[i]->EndValue - property.States[i]->StartValue;
            };
            // Strictly wider, so the first of equals wins: for 0 to 25, 26 to 51 and 52 to 60 the
            // result is 0.
            if (width(s) > width(size_t(widest)))
                widest = int(s);
        }
        return widest;
    }

    TModellerSimpleEntity &entity() { return *withStates(manager.Entity.get()); }
    TModPropertyState *state(int property, int state)
    {
        return entity().Properties[size_t(property)]->States[size_t(state)].get();
    }
    // An entity state bound to the given (property, state) positions from 0.
    TModEntityKatastasi *addEntityState(const QList<QPair<int, int>> &states,
                                        const QString &icon = QStringLiteral("icon.jpg"),
                                        quint32 color = 0x123456)
    {
        TModEntityKatastasi *entityState = entity().AddEntityState(icon, color);
        for (const auto &[property, s] : states)
            linkStates(entityState, state(property, s));
        return entityState;
    }

    static LanguageTexts someTexts()
    {
        LanguageTexts texts;
        texts.setText(62, QStringLiteral("P"));
        return texts;
    }

    LanguageTexts texts = someTexts();
    RecordingUserMessages messages;
    // Declared after texts and messages, because members are initialised in this order and the
    // manager is built from both.
    TEntityManager manager{texts, messages};
};
