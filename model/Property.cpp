/*
 * Maintains a property's ordered list of value ranges, whose states the list owns. Splitting and
 * deleting move the neighbouring bound along, so the list keeps its outer ends, whereas
 * AppendState adds a provisional range that the caller has to place. Ids come from one counter in
 * createState, and refusals are reported through the context's messages.
 */
#include "model/Property.h"

#include "core/LanguageTexts.h"
#include "core/Rounding.h"
#include "core/UserMessages.h"
#include "model/DataType.h"
#include "model/ModelContext.h"

TModProperty::TModProperty(const QString &name, const ModelContext &context)
    : Name(name)
    , DataType(context.dataTypes.integer())
    , MinValue(DataType->MinValue)
    , MaxValue(DataType->MaxValue)
    , InitValue(DataType->InitValue)
    , m_context(context)
{
    // On the empty list this only creates the state with zero bounds, so the range is filled in
    // afterwards.
    SplitState(0);
    States.front()->StartValue = MinValue.toInt();
    States.front()->EndValue = MaxValue.toInt();
}

TModProperty::~TModProperty() = default;

bool TModProperty::isInteger() const
{
    return DataType == m_context.dataTypes.integer();
}

std::unique_ptr<TModPropertyState> TModProperty::createState()
{
    auto state = std::make_unique<TModPropertyState>(this);
    state->Id = NextStateId++;
    // Ids count from 0 and names from 1: Id 0 of "Speed" is named "Speed1".
    state->Name = Name + QString::number(state->Id + 1);
    return state;
}

bool TModProperty::SplitState(int position)
{
    if (!States.empty()) {
        const TModPropertyState &old = *States.at(position);
        if (old.StartValue == old.EndValue && isInteger()) {
            m_context.messages.info(m_context.texts.text(144));
            return false;
        }
    }

    std::unique_ptr<TModPropertyState> created = createState();
    TModPropertyState *state = created.get();
    if (States.empty())
        States.push_back(std::move(created));
    else
        States.insert(States.begin() + position, std::move(created));

    if (States.size() > 1) {
        TModPropertyState &old = *States.at(position + 1);
        state->StartValue = old.StartValue;
        // INTEGER 0..5 has half 2.5, rounded to 2: the new state takes 0..2 and the old one 3..5.
        // Other types leave a gap of 0.1, so 0..1 becomes 0..0.5 and 0.6..1.
        double half = (old.EndValue - old.StartValue) / 2.0;
        if (isInteger())
            half = roundHalfToEven(half);
        state->EndValue = state->StartValue + half;
        if (state->EndValue == old.EndValue && isInteger())
            state->EndValue = state->StartValue;
        old.StartValue = state->EndValue + (isInteger() ? 1.0 : 0.1);
    }
    return true;
}

TModPropertyState *TModProperty::AppendState()
{
    std::unique_ptr<TModPropertyState> state = createState();
    state->Name.clear();
    state->StartValue = 0.0;
    state->EndValue = 1.0;
    States.push_back(std::move(state));
    return States.back().get();
}

bool TModProperty::DeleteState(int position)
{
    if (States.size() == 1) {
        m_context.messages.info(m_context.texts.text(142));
        return false;
    }
    const TModPropertyState &deleted = *States.at(position);
    if (position == int(States.size()) - 1)
        States.at(position - 1)->EndValue = deleted.EndValue;
    else
        States.at(position + 1)->StartValue = deleted.StartValue;
    // Destroys the state, so its bound is handed over first; entity states that use it must be
    // gone by now.
    States.erase(States.begin() + position);
    return true;
}

int TModProperty::IndexOfState(const TModPropertyState *state) const
{
    for (size_t i = 0; i < States.size(); ++i) {
        if (States[i].get() == state)
            return int(i);
    }
    return -1;
}
