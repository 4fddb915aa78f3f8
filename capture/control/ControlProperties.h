#pragma once

#include "capture/control/VantroopControl.h"
#include "capture/engine/ControlState.h"

#include <QString>
#include <QVariant>

#include <optional>

// The five properties of the control over the control-wide state: by dispatch
// identifier, by name, and through the container's property bag.
namespace ControlProperties {

// The property's name, or nothing for an identifier that is no property.
std::optional<QString> nameOf(qint32 dispatchId);

Vantroop::HResult get(const ControlState &state, qint32 dispatchId, QVariant &value);
// Stores the value, unchecked, once it converts to the property's type.
Vantroop::HResult put(ControlState &state, qint32 dispatchId, const QVariant &value);

// The five keys in their order; a key the bag lacks leaves its field as it is.
void readFrom(Vantroop::PropertyBag &bag, ControlState &state);
// Each key with its current value, which is also given as the key's default.
void writeTo(Vantroop::PropertyBag &bag, const ControlState &state);

} // namespace ControlProperties
