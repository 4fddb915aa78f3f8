/*
 * Splits, deletes and re-ranges the states of a property, showing a numbered language text for
 * each refusal it decides itself. A range edit takes three calls in order: BoundsForStateEdit
 * derives the open interval from the neighbours, CheckStateRange tests the typed texts against it,
 * and ApplyStateRange stores the values without testing them again. Positions are used directly as
 * indexes, so they must name an existing property and state.
 */
#include "model/PropertyStateEditing.h"

#include "core/LanguageTexts.h"
#include "core/Rounding.h"
#include "core/UserMessages.h"
#include "model/DataType.h"
#include "model/Entity.h"
#include "model/ModelContext.h"
#include "model/NumberReading.h"

#include <QList>

namespace {

// The gap between one state's end and the next one's start. A middle state set to 4..7 makes its
// neighbours end at 3 and start at 8 for INTEGER, or 3.9 and 7.1 otherwise.
constexpr double IntegerStep = 1.0;
constexpr double OtherStep = 0.1;

// Types are compared by address, so a property matches only when it points to the very type object
// held by the entity's context.
bool isLogicalWithType(const TModellerSimpleEntity &entity, const TModProperty &property,
                       const TModDataType *type)
{
    return kindOf(entity) == EntityKind::Logical && property.DataType == type;
}

bool isEventualOfLogical(const TModellerSimpleEntity &entity, const TModProperty &property)
{
    return isLogicalWithType(entity, property, entity.context().dataTypes.eventual());
}

// Gathers the keys instead of stopping at the first, at most one for each end plus 125. With
// bounds 0 and 10, both ends editable, start 12 and end 5 give 122 and 125.
QList<int> refusals(const StateRangeBounds &bounds, double start, double end)
{
    QList<int> keys;
    if (bounds.startEditable) {
        if (start <= bounds.lower)
            keys << 121;
        else if (start >= bounds.upper)
            keys << 122;
    }
    if (bounds.endEditable) {
        if (end >= bounds.upper)
            keys << 123;
        else if (end <= bounds.lower)
            keys << 124;
    }
    // Equal values pass, which allows a state of a single value. This test also covers an end that
    // is not editable.
    if (end < start)
        keys << 125;
    return keys;
}

} // namespace

bool AddPropertyState(TModellerSimpleEntity &entity, int property, int state)
{
    TModProperty &owner = *entity.Properties.at(size_t(property));
    if (isEventualOfLogical(entity, owner)) {
        entity.context().messages.info(entity.context().texts.text(128));
        return false;
    }
    return owner.SplitState(state);
}

bool DeletePropertyState(TModellerSimpleEntity &entity, int property, int state,
                         const EntityStateForgetter &forget)
{
    const ModelContext &context = entity.context();
    TModProperty &owner = *entity.Properties.at(size_t(property));
    if (isEventualOfLogical(entity, owner)) {
        context.messages.info(context.texts.text(129));
        return false;
    }
    if (owner.States.size() == 1) {
        context.messages.info(context.texts.text(142));
        return false;
    }
    // Must come before DeleteState: the entity states are found through the state's pointer, which
    // is taken from the list that DeleteState changes.
    RemoveEntityStatesUsingState(entity, owner.States.at(size_t(state)).get(), forget);
    return owner.DeleteState(state);
}

bool EditsStateByName(const TModellerSimpleEntity &entity, int property)
{
    return isLogicalWithType(entity, *entity.Properties.at(size_t(property)),
                             entity.context().dataTypes.discrete());
}

// Clamping the index makes an outer state its own neighbour. With states 0..3, 4..7 and 8..10,
// state 1 gets the bounds 0 and 10, state 0 gets 0 and 7 with its start locked.
StateRangeBounds BoundsForStateEdit(const TModProperty &property, int state)
{
    const int last = int(property.States.size()) - 1;
    const TModPropertyState &previous = *property.States.at(size_t(std::max(state - 1, 0)));
    const TModPropertyState &next = *property.States.at(size_t(std::min(state + 1, last)));
    return {float(previous.StartValue), float(next.EndValue), state > 0, state < last};
}

std::optional<StateRange> CheckStateRange(const StateRangeBounds &bounds, const QString &startText,
                                          const QString &endText, const QString &decimalSeparator,
                                          const ModelContext &context)
{
    const std::optional<double> start = ReadUserReal(startText, decimalSeparator);
    const std::optional<double> end = ReadUserReal(endText, decimalSeparator);
    // One message covers both texts, and the range checks are skipped because they need two
    // numbers.
    if (!start || !end) {
        context.messages.info(context.texts.text(126));
        return std::nullopt;
    }
    const QList<int> failed = refusals(bounds, *start, *end);
    for (int key : failed)
        context.messages.info(context.texts.text(key));
    if (!failed.isEmpty())
        return std::nullopt;
    return StateRange{*start, *end};
}

void ApplyStateRange(TModProperty &property, int state, double start, double end)
{
    const bool integer = property.isInteger();
    // Rounding comes before the neighbours are moved, so they stay on whole numbers: a start of
    // 4.5 becomes 4 and the previous state ends at 3, not 3.5.
    if (integer) {
        start = roundHalfToEven(start);
        end = roundHalfToEven(end);
    }
    const double step = integer ? IntegerStep : OtherStep;
    if (state > 0)
        property.States.at(size_t(state - 1))->EndValue = start - step;
    TModPropertyState &edited = *property.States.at(size_t(state));
    edited.StartValue = start;
    edited.EndValue = end;
    if (state + 1 < int(property.States.size()))
        property.States.at(size_t(state + 1))->StartValue = end + step;
}
