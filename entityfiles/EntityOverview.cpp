/*
 * Turns an entity's properties into the overview's state counts and settles pictures and property
 * positions for the combinations. ExpectedCombinations works from the same state counts that
 * RebuildOverview hands over, so a caller can compare the two totals. CombinationPictures grows as
 * a reader goes: numberOf gives a path its number, and append records that number for the next
 * combination.
 */
#include "entityfiles/EntityOverview.h"

#include "core/UserMessages.h"
#include "model/Entity.h"
#include "views/OverviewCombinations.h"

#include <limits>

qint64 ExpectedCombinations(const TModellerEntity &entity)
{
    constexpr qint64 Saturated = std::numeric_limits<qint64>::max();
    qint64 product = 1;
    for (const auto &property : entity.Properties) {
        const qint64 factor = qint64(property->States.size()) + 1;
        // Dividing before multiplying finds an overflow while product is still valid; factor is at
        // least 1, so the division is always defined.
        if (product > Saturated / factor)
            return Saturated;
        product *= factor;
    }
    // Properties with 2 and 3 states give 3 * 4 - 1 = 11; an entity without properties gives 0.
    return product - 1;
}

void RebuildOverview(const TModellerEntity &entity, OverviewCombinations &overview)
{
    overview.ClearOverview();
    for (const auto &property : entity.Properties)
        overview.AddPropertyStateCount(int(property->States.size()));
    overview.BuildCombinations();
}

void RefreshOverview(const TModellerEntity &entity, OverviewCombinations &overview)
{
    RebuildOverview(entity, overview);
    if (const TModellerSimpleEntity *withEntityStates = withStates(&entity)) {
        for (const auto &entityState : withEntityStates->EntityStates)
            overview.PlaceNewEntityState(entityState.get());
    }
}

QString CombinationPicture(const TCombinedIdiotita &combination, const TModellerEntity &entity)
{
    const QString own = combination.IconFile();
    return own.isEmpty() ? entity.IconFile : own;
}

int PropertyPositionFor(const TModellerEntity &entity, const TCombinedCoordinates &coordinate,
                        UserMessages &messages)
{
    const int index = entity.IndexOfProperty(coordinate.PropertyName);
    if (index < 0) {
        messages.error(QStringLiteral("Error 201. Here is a bug. Contact Tech Sup."));
        return 0;
    }
    return index + 1;
}

qint32 CombinationPictures::numberOf(const QString &path)
{
    const auto known = m_numbers.constFind(path);
    if (known != m_numbers.cend())
        return *known;
    // The size before the push is the new picture's index, so numbers start at 0 and index
    // pictures() directly.
    const qint32 number = qint32(m_pictures.size());
    m_numbers.insert(path, number);
    m_pictures.push_back(path);
    return number;
}
