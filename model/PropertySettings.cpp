/*
 * Carries a property's values to the dialog as texts and back again, and edits the rows of logical
 * entities' properties. SettingsOf fills the texts; ApplyPropertySettings runs one
 * PropertyDialogOk, which first checks everything and only then writes, so a refusal changes
 * nothing in the property. The checks leave the parsed range and the agreed reset in members that
 * the writing half reads, hence their fixed order. The type index has a meaning only through
 * PropertyTypeList, which both directions share.
 */
#include "model/PropertySettings.h"

#include "core/LanguageTexts.h"
#include "core/UserMessages.h"
#include "model/DataType.h"
#include "model/Entity.h"
#include "model/GeneralProcedures.h"
#include "model/ModelContext.h"
#include "model/NumberReading.h"

#include <cmath>
#include <optional>

namespace {

const QString UserDefinedTypeMessage = QStringLiteral("User defined Type!");
// Distance between the end of one REAL state and the start of the next, the same 0.1 that
// SplitState leaves.
constexpr double RealStateStep = 0.1;

// The range as OK reads it; INTEGER ranges are whole numbers.
struct ReadRange
{
    double min = 0.0;
    double max = 0.0;
    // Stays 0 for a type other than INTEGER and REAL, whose states are not placed either.
    int stateCount = 0;
};

// One press of OK: the checks in their order, then the changes.
class PropertyDialogOk
{
public:
    // Keeps references to its arguments, so it must not outlive the call that made it. m_type is
    // initialised through selectedType(), which reads m_entity and m_settings; these must stay
    // declared before it.
    PropertyDialogOk(TModellerSimpleEntity &entity, TModProperty &property,
                     const PropertySettings &settings, const QString &decimalSeparator,
                     const EntityStateForgetter &forget)
        : m_entity(entity)
        , m_property(property)
        , m_settings(settings)
        , m_separator(decimalSeparator)
        , m_forget(forget)
        , m_context(entity.context())
        , m_logical(kindOf(entity) == EntityKind::Logical)
        , m_type(selectedType() ? selectedType() : property.DataType)
    {
    }

    bool run()
    {
        if (!nameIsAccepted())
            return false;
        // The order matters: readRange fills the m_range that the initial value is compared with,
        // and the user is asked about a reset only when nothing else can refuse. Logical entities
        // skip all three.
        if (!m_logical && !(readRange() && initialValueIsInRange() && resetIsAgreed()))
            return false;
        apply();
        return true;
    }

private:
    // Returns false so that a check can report and fail in one statement.
    bool refuse(int key)
    {
        m_context.messages.info(m_context.texts.text(key));
        return false;
    }

    const TModDataType *selectedType() const
    {
        const QList<const TModDataType *> types = PropertyTypeList(m_entity);
        const int index = m_settings.typeIndex;
        // SettingsOf gives -1 for a type outside the list; the null returned here makes the
        // constructor keep the property's present type.
        return index >= 0 && index < types.size() ? types.at(index) : nullptr;
    }

    // The checks read the type as chosen, which is stored with the rest once all have
    // passed: a refused and then cancelled dialog leaves the property as it was.
    bool isInteger() const { return m_type == m_context.dataTypes.integer(); }
    bool isReal() const { return m_type == m_context.dataTypes.real(); }

    bool nameIsAccepted()
    {
        if (IsInvalidName(m_settings.name))
            return refuse(130);
        // The overview tells properties apart by name only.
        for (const auto &other : m_entity.Properties) {
            // The property itself is skipped, otherwise OK with an unchanged name would be
            // refused.
            if (other.get() != &m_property && other->Name == m_settings.name)
                return refuse(189);
        }
        return true;
    }

    bool readRange()
    {
        const std::optional<double> min = ReadUserReal(m_settings.minValue, m_separator);
        const std::optional<double> max = ReadUserReal(m_settings.maxValue, m_separator);
        if (!min || !max)
            return refuse(126);
        // Equal bounds pass: a range of one value is allowed.
        if (*min > *max)
            return refuse(131);
        m_range = {*min, *max, 0};
        if (isInteger())
            return readIntegerRange();
        if (isReal())
            return readStateCount() && realSpreadIsFinite();
        return true;
    }

    // Bounds far apart in opposite directions (-1e308..1e308) have no finite width,
    // and spreading states over them would store infinite and undefined bounds.
    bool realSpreadIsFinite()
    {
        if (!std::isfinite(m_range.max - m_range.min))
            return refuse(131);
        return true;
    }

    bool readIntegerRange()
    {
        // The texts are read again as whole numbers, since the real reading lets "10.5" through;
        // that is refused here with text 126.
        const std::optional<int> min = ReadUserInteger(m_settings.minValue);
        const std::optional<int> max = ReadUserInteger(m_settings.maxValue);
        if (!min || !max)
            return refuse(126);
        if (!readStateCount())
            return false;
        m_range.min = *min;
        m_range.max = *max;
        // Each state needs a value of its own: 0..4 holds 5, so 6 states are refused. The 64-bit
        // sum is needed because the full 32-bit range has more values than an int can count.
        // spreadStates relies on this for a width of at least 1.
        if (qint64(*max) - *min + 1 < m_range.stateCount)
            return refuse(134);
        return true;
    }

    // A property holds at least one state, so fewer than one cannot be spread.
    bool readStateCount()
    {
        const std::optional<int> count = ReadUserInteger(m_settings.stateCount);
        if (!count || *count < 1)
            return refuse(126);
        m_range.stateCount = *count;
        return true;
    }

    bool initialValueIsInRange()
    {
        const std::optional<double> initial = ReadUserReal(m_settings.initValue, m_separator);
        if (!initial)
            return refuse(126);
        // Both bounds belong to the range.
        if (*initial < m_range.min || *initial > m_range.max)
            return refuse(132);
        return true;
    }

    bool stateCountTextChanged() const
    {
        // A comparison of texts, so "03" counts as a change from 3 states. It must be evaluated
        // before replaceStates alters the number of states.
        return m_settings.stateCount != QString::number(m_property.States.size());
    }

    bool resetIsAgreed()
    {
        // A single state needs no reset for a new range, as placeStates simply moves its two ends.
        // With several states the inner bounds would no longer fit.
        const bool rangeChanged = m_property.States.size() > 1
                                  && (m_settings.minValue != m_property.MinValue
                                      || m_settings.maxValue != m_property.MaxValue);
        if (!rangeChanged && !stateCountTextChanged())
            return true;
        // Answering No refuses the whole OK, not just the reset.
        if (!m_context.messages.confirmYesNo(m_context.texts.text(133)))
            return false;
        m_resetStates = true;
        return true;
    }

    void apply()
    {
        TModPropertyState &first = *m_property.States.front();
        // Compared with the old name, so this has to precede the renaming below. Changing "Speed"
        // to "Rate" turns "Speed1" into "Rate1", while a first state with a name of its own keeps
        // it.
        if (first.Name == m_property.Name + u'1')
            first.Name = m_settings.name + u'1';
        m_property.Name = m_settings.name;
        // Stored before placeStates, because SplitState asks the property, not this object,
        // whether it is INTEGER.
        m_property.DataType = m_type;
        if (!selectedType() && !m_logical)
            m_context.messages.info(UserDefinedTypeMessage);
        m_property.Description = m_settings.description;
        m_property.MinValue = m_settings.minValue;
        m_property.MaxValue = m_settings.maxValue;
        if (!m_logical && (isInteger() || isReal()))
            placeStates();
        m_property.InitValue = m_settings.initValue;
        m_property.Unit = m_settings.unit;
        m_property.Visible = m_settings.visible;
        m_property.Constant = m_settings.constant;
        m_property.ConstantValue = m_settings.constantValue;
        m_property.Calculated = m_settings.calculated;
    }

    void placeStates()
    {
        if (m_resetStates) {
            if (stateCountTextChanged())
                replaceStates();
            spreadStates();
        }
        // Pins the outer ends to the entered range, with or without a reset. After a spread this
        // also restores the minimum that the first state's start was shifted from and gives the
        // last state any remainder of the division.
        m_property.States.front()->StartValue = m_range.min;
        m_property.States.back()->EndValue = m_range.max;
    }

    // The first state is split off anew (its start lowered so that even a one-value
    // INTEGER state splits), every older state goes with the entity states that use
    // it, and blank states make up the number entered.
    void replaceStates()
    {
        // A state 5..5 becomes 4..5 and splits into 4..4 and 5..5; unlowered, SplitState would
        // refuse it and insert nothing. These bounds are provisional, as spreadStates overwrites
        // them.
        m_property.States.front()->StartValue -= 1.0;
        m_property.SplitState(0);
        std::vector<const TModPropertyState *> older;
        for (size_t i = 1; i < m_property.States.size(); ++i)
            older.push_back(m_property.States[i].get());
        // Must come before the resize: the removal reads the older states' lists, and the entity
        // states hold pointers to them.
        RemoveEntityStatesUsingStates(m_entity, older, m_forget);
        m_property.States.resize(1);
        // Starts at 1 because the split-off state is already the first. The appended ones have
        // empty names and placeholder ranges until spreadStates runs.
        for (int i = 1; i < m_range.stateCount; ++i)
            m_property.AppendState();
    }

    void spreadStates()
    {
        const int count = int(m_property.States.size());
        if (isInteger()) {
            const qint64 min = qint64(m_range.min);
            // Whole division: 0..100 over 3 states gives 101 / 3 = 33 and the ranges 1..33, 34..66
            // and 67..99, which placeStates then widens to 0..33 and 67..100 at the ends. With
            // width 1 each state gets a single value: 0..4 over 3 gives 0, 1 and 2, the last
            // becoming 2..4.
            const qint64 width = (qint64(m_range.max) - min + 1) / count;
            for (int i = 0; i < count; ++i) {
                TModPropertyState &state = *m_property.States[size_t(i)];
                const qint64 base = min + i * width;
                state.StartValue = double(width == 1 ? base : base + 1);
                state.EndValue = double(width == 1 ? base : base + width);
            }
            return;
        }
        // For 0..10 over 2 states the width is 5, giving 0.1..5 and 5.1..10; placeStates then sets
        // the first start back to 0.
        const double width = (m_range.max - m_range.min) / count;
        for (int i = 0; i < count; ++i) {
            TModPropertyState &state = *m_property.States[size_t(i)];
            const double base = m_range.min + i * width;
            state.StartValue = base + RealStateStep;
            state.EndValue = base + width;
        }
    }

    TModellerSimpleEntity &m_entity;
    TModProperty &m_property;
    const PropertySettings &m_settings;
    const QString &m_separator;
    const EntityStateForgetter &m_forget;
    const ModelContext &m_context;
    const bool m_logical;
    const TModDataType *const m_type;
    ReadRange m_range;
    // Set only once the user has agreed to the reset, and read by placeStates.
    bool m_resetStates = false;
};

} // namespace

// The order is the meaning of PropertySettings::typeIndex, so changing it changes which type an
// index selects.
QList<const TModDataType *> PropertyTypeList(const TModellerSimpleEntity &entity)
{
    const TModDataTypes &types = entity.context().dataTypes;
    if (kindOf(entity) == EntityKind::Logical)
        return {types.eventual(), types.discrete()};
    return {types.integer(), types.real()};
}

PropertySettings SettingsOf(const TModellerSimpleEntity &entity, const TModProperty &property)
{
    PropertySettings settings;
    settings.name = property.Name;
    // Types are told apart by their entry in the list, never by their display names,
    // which may be equal (or empty) in a language file.
    settings.typeIndex = int(PropertyTypeList(entity).indexOf(property.DataType));
    settings.description = property.Description;
    settings.minValue = property.MinValue;
    settings.maxValue = property.MaxValue;
    settings.initValue = property.InitValue;
    settings.unit = property.Unit;
    // Written exactly as stateCountTextChanged formats it, so an untouched dialog asks for no
    // reset.
    settings.stateCount = QString::number(property.States.size());
    settings.visible = property.Visible;
    settings.constant = property.Constant;
    settings.constantValue = property.ConstantValue;
    settings.calculated = property.Calculated;
    return settings;
}

bool ApplyPropertySettings(TModellerSimpleEntity &entity, TModProperty &property,
                           const PropertySettings &settings, const QString &decimalSeparator,
                           const EntityStateForgetter &forget)
{
    return PropertyDialogOk(entity, property, settings, decimalSeparator, forget).run();
}

// The list is created with its first row. The returned pointer survives later additions, as the
// vector holds the rows by pointer, and ends with the deletion of its row.
TModEventualProperty *AddEventualRow(const TModellerSimpleEntity &entity, TModProperty &property)
{
    if (kindOf(entity) != EntityKind::Logical)
        return nullptr;
    if (!property.EventualRows)
        property.EventualRows = std::make_unique<TModEventualRows>();
    property.EventualRows->push_back(std::make_unique<TModEventualProperty>());
    return property.EventualRows->back().get();
}

bool DeleteEventualRow(const TModellerSimpleEntity &entity, TModProperty &property, int row)
{
    TModEventualRows *rows = property.EventualRows.get();
    // Checked before the question, so the user is not asked about a row that does not exist.
    if (!rows || row < 0 || row >= int(rows->size()))
        return false;
    const LanguageTexts &texts = entity.context().texts;
    const QString question = texts.text(139) + rows->at(size_t(row))->Name + texts.text(148);
    if (!entity.context().messages.confirmYesNo(question))
        return false;
    // Deleting the last row leaves an empty list, not a null one.
    rows->erase(rows->begin() + row);
    return true;
}
