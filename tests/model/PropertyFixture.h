#pragma once

#include "core/LanguageTexts.h"
#include "model/EntityManager.h"
#include "model/PropertyRemoval.h"
#include "tests/support/PropertyRanges.h"
#include "tests/support/RecordingUserMessages.h"

#include <QList>
#include <QPair>
#include <QStringList>

// An entity manager with a simple or logical entity whose language texts read "tN"
// for key N, so a test sees which text was shown; properties are named p, q, ...
struct PropertyFixture
{
    using Range = QPair<double, double>;

    explicit PropertyFixture(bool logical = false)
    {
        if (logical)
            manager.NewLogicalEntity();
        else
            manager.NewSimpleEntity();
        entity().Properties.front()->Name = QStringLiteral("p");
    }

    static LanguageTexts numberedTexts()
    {
        LanguageTexts texts;
        for (int key = LanguageTexts::FirstKey; key <= LanguageTexts::LastKey; ++key)
            texts.setText(key, QStringLiteral("t%1").arg(key));
        return texts;
    }

    // A forgetter that notes the pictures of the entity states it is told of, in order.
    static EntityStateForgetter notingIcons(QStringList &icons)
    {
        return [&icons](std::span<const TModEntityKatastasi *const> states) {
            for (const TModEntityKatastasi *state : states)
                icons << state->IconFile;
        };
    }

    TModellerSimpleEntity &entity() { return *withStates(manager.Entity.get()); }
    TModProperty &property(int index = 0) { return *entity().Properties.at(size_t(index)); }
    const TModDataTypes &types() const { return manager.DataTypes(); }

    TModProperty &addProperty(const QString &name)
    {
        TModProperty *added = entity().AddProperty();
        added->Name = name;
        return *added;
    }

    // Gives the property exactly these states, named name1, name2, ...
    static void setStates(TModProperty &property, const QList<Range> &ranges)
    {
        while (property.States.size() > 1)
            property.States.pop_back();
        while (int(property.States.size()) < ranges.size())
            property.AppendState();
        for (qsizetype i = 0; i < ranges.size(); ++i) {
            TModPropertyState &state = *property.States[size_t(i)];
            state.StartValue = ranges[i].first;
            state.EndValue = ranges[i].second;
            state.Name = property.Name + QString::number(i + 1);
        }
    }

    // The ranges as "start..end start..end ..."
    static QString ranges(const TModProperty &property) { return ::ranges(property); }

    // An entity state bound to (property, state) positions from 0.
    TModEntityKatastasi *addEntityState(const QList<QPair<int, int>> &states,
                                        const QString &icon = QStringLiteral("icon.jpg"))
    {
        TModEntityKatastasi *entityState = entity().AddEntityState(icon, 0x123456);
        for (const auto &[p, s] : states)
            linkStates(entityState, property(p).States.at(size_t(s)).get());
        return entityState;
    }

    QStringList entityStateIcons()
    {
        QStringList icons;
        for (const auto &entityState : entity().EntityStates)
            icons << entityState->IconFile;
        return icons;
    }

    LanguageTexts texts = numberedTexts();
    RecordingUserMessages messages;
    TEntityManager manager{texts, messages};
};
