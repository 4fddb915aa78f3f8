#pragma once

#include "model/PropertyRemoval.h"

#include <QString>

#include <optional>

struct ModelContext;
class TModellerSimpleEntity;
class TModProperty;

// The rules of the three state commands, on the state at (property, state) of the
// entity; positions count from 0.

// Splits the state in two. A state of an EVENTUAL property of a logical entity is
// refused with language text 128, a one-value INTEGER state with 144. Returns true
// when the states changed.
bool AddPropertyState(TModellerSimpleEntity &entity, int property, int state);

// Deletes the state after removing every entity state that uses it; a neighbour
// takes over its range. Refused with language text 129 on an EVENTUAL property of a
// logical entity and with 142 for the only state, and nothing is removed then.
// Returns true when the state is gone.
bool DeletePropertyState(TModellerSimpleEntity &entity, int property, int state,
                         const EntityStateForgetter &forget);

// True for a DISCRETE property of a logical entity, whose states are edited by name.
bool EditsStateByName(const TModellerSimpleEntity &entity, int property);

// What the start/end dialog may accept for one state: start and end strictly inside
// (lower, upper), where lower is the previous state's start and upper the next
// state's end, or the state's own at the ends. The bounds are single precision.
struct StateRangeBounds
{
    float lower = 0.0F;
    float upper = 0.0F;
    bool startEditable = false; // not the first state
    bool endEditable = false;   // not the last state
};

StateRangeBounds BoundsForStateEdit(const TModProperty &property, int state);

struct StateRange
{
    double start = 0.0;
    double end = 0.0;
};

// The OK checks of the start/end dialog on the typed texts. A text that is no number
// is refused with language text 126; otherwise every failing check shows its text,
// so several can follow each other: 121 or 122 for an editable start (not above the
// lower bound, not below the upper), 123 or 124 for an editable end (not below the
// upper bound, not above the lower), 125 for an end before the start. Returns the
// values when every check passes.
std::optional<StateRange> CheckStateRange(const StateRangeBounds &bounds, const QString &startText,
                                          const QString &endText, const QString &decimalSeparator,
                                          const ModelContext &context);

// Stores an accepted start and end and moves the neighbours' ends with them. INTEGER
// values are rounded half to even and the neighbours sit one step of 1 away; other
// types keep the values as typed, with steps of 0.1.
void ApplyStateRange(TModProperty &property, int state, double start, double end);
