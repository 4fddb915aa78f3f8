/*
 * Maps the control's properties, known by dispatch identifier or by name, onto the fields of a
 * ControlState. One table gives each property its identifier, name and type, and two switches do
 * the reading and writing of the fields. Single access through get and put, and the property bag
 * transfer in both directions, go through these same helpers. A new property therefore needs a
 * table row and a case in both switches. Values are converted to the table's type before they are
 * stored.
 */
#include "capture/control/ControlProperties.h"

#include <algorithm>
#include <array>
#include <limits>

using namespace Vantroop;

namespace {

// The type is what incoming values are converted to, and the name doubles as the key in the
// property bag, so changing a name loses values saved under the old one.
struct Property
{
    qint32 dispatchId;
    const char *name;
    QMetaType::Type type;
};

// In the order the property bag reads and writes them.
constexpr std::array<Property, 5> Properties{{
    {Dispid_input_file_video, "input_file_video", QMetaType::QString},
    {Dispid_output_folder_video, "output_folder_video", QMetaType::QString},
    {Dispid_application_terminated_by_finish, "application_terminated_by_finish",
     QMetaType::Bool},
    {Dispid_total_captured_frames, "total_captured_frames", QMetaType::Short},
    {Dispid_application_language, "application_language", QMetaType::QString},
}};

// Returns null for an identifier outside the table, which get and put turn into
// DISP_E_MEMBERNOTFOUND. The pointer refers to the constant table and stays valid.
const Property *find(qint32 dispatchId)
{
    for (const Property &property : Properties) {
        if (property.dispatchId == dispatchId)
            return &property;
    }
    return nullptr;
}

// An unknown identifier gives an invalid QVariant, but the callers here only pass identifiers from
// the table.
QVariant valueOf(const ControlState &state, qint32 dispatchId)
{
    switch (dispatchId) {
    case Dispid_input_file_video:
        return state.input_file_video;
    case Dispid_output_folder_video:
        return state.output_folder_video;
    case Dispid_application_terminated_by_finish:
        return state.application_terminated_by_finish;
    // A count of 40000 reads as 32767, where a plain cast to 16 bits would give -25536.
    case Dispid_total_captured_frames:
        // The host's property is 16-bit; a longer run reads as its largest value.
        return QVariant::fromValue(qint16(std::clamp<qint32>(
            state.total_captured_frames, std::numeric_limits<qint16>::min(),
            std::numeric_limits<qint16>::max())));
    case Dispid_application_language:
        return state.application_language;
    }
    return {};
}

// value has been converted to the property's type.
void store(ControlState &state, qint32 dispatchId, const QVariant &value)
{
    switch (dispatchId) {
    case Dispid_input_file_video:
        state.input_file_video = value.toString();
        return;
    case Dispid_output_folder_video:
        state.output_folder_video = value.toString();
        return;
    case Dispid_application_terminated_by_finish:
        state.application_terminated_by_finish = value.toBool();
        return;
    // The count comes back as 16 bits, so a run of 40000 frames written to a bag and read again is
    // stored as 32767.
    case Dispid_total_captured_frames:
        state.total_captured_frames = value.value<qint16>();
        return;
    case Dispid_application_language:
        state.application_language = value.toString();
        return;
    }
}

} // namespace

std::optional<QString> ControlProperties::nameOf(qint32 dispatchId)
{
    if (const Property *property = find(dispatchId))
        return QString::fromLatin1(property->name);
    return std::nullopt;
}

HResult ControlProperties::get(const ControlState &state, qint32 dispatchId, QVariant &value)
{
    if (!find(dispatchId))
        return DISP_E_MEMBERNOTFOUND;
    value = valueOf(state, dispatchId);
    return S_OK;
}

HResult ControlProperties::put(ControlState &state, qint32 dispatchId, const QVariant &value)
{
    const Property *property = find(dispatchId);
    if (!property)
        return DISP_E_MEMBERNOTFOUND;
    // convert changes the variant in place, so it works on a copy of the caller's value. The state
    // is touched only after it succeeds, and a type mismatch leaves the old value standing.
    QVariant converted = value;
    if (!converted.convert(QMetaType(property->type)))
        return DISP_E_TYPEMISMATCH;
    store(state, dispatchId, converted);
    return S_OK;
}

void ControlProperties::readFrom(PropertyBag &bag, ControlState &state)
{
    for (const Property &property : Properties) {
        // The field's current value goes along as the default for a missing key.
        QVariant value = bag.Read(QString::fromLatin1(property.name),
                                  valueOf(state, property.dispatchId));
        // A value that does not convert is skipped without an error, so its field keeps what it
        // had and the remaining keys are still read.
        if (value.convert(QMetaType(property.type)))
            store(state, property.dispatchId, value);
    }
}

void ControlProperties::writeTo(PropertyBag &bag, const ControlState &state)
{
    for (const Property &property : Properties) {
        const QVariant value = valueOf(state, property.dispatchId);
        bag.Write(QString::fromLatin1(property.name), value, value);
    }
}
