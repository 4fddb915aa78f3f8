/*
 * Lists the combinations of an entity's property states and records which entity state covers
 * them. BuildCombinations makes one row (group) per non-empty subset of properties, and a row's
 * cells are a contiguous run in m_cover. The cover holds slot numbers into m_placed, where the
 * entity state, its colour and its picture are kept. Placing and assigning write through cover(),
 * which keeps the counts, and the views read through placedAt. State counts are added first, then
 * the rows are built, then entity states placed. RefreshFromEntity moves the old coverings to new
 * rows where it can and otherwise rebuilds.
 */
#include "views/OverviewCombinations.h"

#include "core/UserMessages.h"
#include "model/EntityManager.h"
#include "model/GeneralProcedures.h"
#include "model/PictureGrouping.h"
#include "views/GeneralNumberText.h"

#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <array>
#include <iterator>
#include <new>

namespace {

QString rangeDescription(const TModPropertyState &state, const QString &separator)
{
    return GeneralNumberText(state.StartValue, ViewNumberPrecision, separator) + u'-'
           + GeneralNumberText(state.EndValue, ViewNumberPrecision, separator);
}

// Description of a state as the overview shows it, read from the entity.
QString stateDescription(const TModellerEntity &entity, const TModProperty &property,
                         const TModPropertyState &state, const QString &separator)
{
    const TModDataTypes &types = entity.context().dataTypes;
    // The order of the tests decides: an eventual property shows a dash whatever the kind of
    // entity, a discrete one its state's name in a logical entity, and what remains is shown as a
    // range.
    if (property.DataType == types.eventual())
        return QStringLiteral("-");
    if (property.DataType == types.discrete() && kindOf(entity) == EntityKind::Logical)
        return state.Name;
    return rangeDescription(state, separator);
}

// Every k-element subset of 0..n-1 in lexicographic order.
template<typename Visit>
void forEachSubset(int n, int k, Visit visit)
{
    // Works like a counter: the rightmost member that can still grow goes up by one and those
    // after it follow on directly. For n = 4 and k = 2 it gives 01, 02, 03, 12, 13, 23.
    // groupOfMembers computes row numbers from this order, so the two must change together.
    std::vector<int> members(k);
    for (int i = 0; i < k; ++i)
        members[i] = i;
    while (true) {
        visit(members);
        int i = k - 1;
        // Member i is at its limit at n - k + i, since k - 1 - i larger members must still fit
        // after it.
        while (i >= 0 && members[i] == n - k + i)
            --i;
        if (i < 0)
            return;
        ++members[i];
        for (int j = i + 1; j < k; ++j)
            members[j] = members[j - 1] + 1;
    }
}

} // namespace

// ---- views ---------------------------------------------------------------------

QList<TCombinedCoordinates> TCombinedIdiotita::Coordinates() const
{
    const std::vector<int> states = m_owner->stateIndices(m_group, m_index);
    QList<TCombinedCoordinates> coordinates;
    coordinates.reserve(qsizetype(states.size()));
    for (size_t position = 0; position < states.size(); ++position) {
        const auto &property = m_owner->memberProperty(m_group, int(position));
        const int state = states[position];
        // States are counted from 0 inside and from 1 in what is shown. A state without a snapshot
        // description gives an empty text.
        coordinates.append({property.name, property.number,
                            property.descriptions.value(state), state + 1});
    }
    return coordinates;
}

bool TCombinedIdiotita::Assigned() const
{
    return m_owner->placedAt(m_group, m_index) != nullptr;
}

quint32 TCombinedIdiotita::Color() const
{
    const auto *placed = m_owner->placedAt(m_group, m_index);
    return placed ? placed->color : 0;
}

QString TCombinedIdiotita::IconFile() const
{
    const auto *placed = m_owner->placedAt(m_group, m_index);
    return placed ? placed->iconFile : QString();
}

TModEntityKatastasi *TCombinedIdiotita::EntityState() const
{
    const auto *placed = m_owner->placedAt(m_group, m_index);
    if (!placed)
        return nullptr;
    const TModellerSimpleEntity *entity = withStates(m_owner->m_manager.Entity.get());
    if (!entity)
        return nullptr;
    // The kept pointer is compared by address with the entity's present states and not read, so a
    // state that has left the entity yields null here even while its slot still names it.
    const bool held = std::any_of(entity->EntityStates.begin(), entity->EntityStates.end(),
                                  [placed](const auto &state) {
                                      return state.get() == placed->state;
                                  });
    return held ? placed->state : nullptr;
}

bool TCombinedIdiotita::DropTarget() const
{
    return m_owner->m_dropCells.contains(cell());
}

QStringList TCombinedIdiotites::PropertyNames() const
{
    QStringList names;
    for (int position = 0; position < PropertyCount(); ++position)
        names << m_owner->memberProperty(m_group, position).name;
    return names;
}

int TCombinedIdiotites::PropertyCount() const
{
    return m_owner->m_groups[m_group].memberCount;
}

int TCombinedIdiotites::CombinationCount() const
{
    return m_owner->m_groups[m_group].cellCount;
}

// ---- building ------------------------------------------------------------------

OverviewCombinations::OverviewCombinations(TEntityManager &manager, UserMessages &messages,
                                           QObject *parent)
    : QObject(parent), m_manager(manager), m_messages(messages)
{
}

OverviewCombinations::~OverviewCombinations() = default;

void OverviewCombinations::ClearOverview()
{
    m_stateCounts.clear();
    // Separators belong to the rows they were computed for; keeping them would draw
    // lines at stale places after the property count changes.
    releaseRows();
    m_placed.clear();
    m_slots.clear();
    // Goes back to 0 together with m_placed; otherwise indexPlacedStates would pass over the first
    // slots placed later.
    m_indexedSlots = 0;
    m_dropCells.clear();
    m_currentCell.reset();
    m_currentCombination.reset();
    emit structureChanged();
}

void OverviewCombinations::AddPropertyStateCount(int count)
{
    m_stateCounts.append(count);
}

void OverviewCombinations::BuildCombinations()
{
    // The smaller of the two sizes is used, because the snapshot reads both the counts and the
    // entity's properties by the same index.
    const TModellerEntity *entity = m_manager.Entity.get();
    const int propertyCount =
        entity ? int(std::min<size_t>(m_stateCounts.size(), entity->Properties.size())) : 0;
    // The old rows are given up before the new ones are reserved, so both are not held at once.
    releaseRows();
    try {
        // Without properties (or without an entity) there is nothing to snapshot.
        if (propertyCount > 0 && fitsInMemory(propertyCount)) {
            // The snapshot comes first, as appendGroup takes the state counts from it.
            snapshotProperties(propertyCount);
            tabulateBinomials(propertyCount);
            // Subsets come by rising size, the order groupOfMembers counts on. Three properties
            // give the seven rows 0, 1, 2, 01, 02, 12, 012.
            for (int k = 1; k <= propertyCount; ++k)
                forEachSubset(propertyCount, k,
                              [this](const std::vector<int> &members) { appendGroup(members); });
            collectSectionStarts();
        }
        m_forgottenSinceBuild = false;
        m_hiddenSinceBuild = false;
    } catch (const std::bad_alloc &) {
        // Memory may run out half-way through the rows; they are then dropped together, so that no
        // reader meets a partial table.
        releaseRows();
        m_messages.error(tr("There is not enough memory to list the combinations of "
                            "property states."));
    }
    emit structureChanged();
}

void OverviewCombinations::releaseRows()
{
    // Assigning empty vectors gives their memory back, which clear() would keep.
    m_sectionStarts.clear();
    m_properties = {};
    m_positionsByName = {};
    // Holds pointers to the lists inside m_positionsByName, so the two are emptied together.
    m_positionsByOwner = {};
    m_binomials = {};
    m_binomialRows = 0;
    m_members = {};
    m_groups = {};
    m_cover = {};
    m_coveredCount = 0;
    // The slots themselves stay, because RefreshFromEntity carries their numbers over to the new
    // rows. Their cell counts start again from 0, as the cover they counted is gone.
    for (PlacedState &placed : m_placed)
        placed.cells = 0;
    m_largestRow = 0;
}

bool OverviewCombinations::fitsInMemory(int propertyCount)
{
    // Rows: 2^N - 1; member lists: N * 2^(N - 1) positions, every property being in
    // half of the rows; combinations: the product of (count + 1) over all
    // properties, - 1. Each step stays far below overflow, since the loop ends as
    // soon as a limit is passed.
    qint64 rows = 0;
    qint64 members = 0;
    qint64 combinations = 1;
    for (int i = 0; i < propertyCount; ++i) {
        // A further property repeats the rows so far with one more member each and adds a row of
        // its own, hence twice the members plus the old row count plus 1. This needs the old row
        // count, so it comes before the next line. Two properties give 1 and then 2 + 1 + 1 = 4
        // positions, in 3 rows.
        members = 2 * members + rows + 1;
        rows = 2 * rows + 1;
        // The 1 stands for leaving the property out. State counts 3 and 2 give 4 * 3 - 1 = 11
        // combinations: 3 and 2 of single states and 6 pairs.
        combinations *= qint64(std::max(0, m_stateCounts[i])) + 1;
        if (rows > MaxCombinations || combinations - 1 > MaxCombinations) {
            m_messages.error(tr("The overview cannot list more than %L1 combinations of "
                                "property states.")
                                 .arg(MaxCombinations));
            return false;
        }
        const qint64 bytes = members * qint64(sizeof(int)) + rows * qint64(sizeof(GroupRecord))
            + (combinations - 1) * qint64(sizeof(qint32));
        if (bytes > MaxBuildBytes) {
            m_messages.error(tr("The overview of these properties would need more than "
                                "%L1 MB of memory, which it may not take.")
                                 .arg(MaxBuildBytes >> 20));
            return false;
        }
    }
    // The sizes are exact, so appendGroup fills the three lists without moving them. A reservation
    // that fails throws std::bad_alloc, which BuildCombinations catches.
    m_members.reserve(size_t(members));
    m_groups.reserve(size_t(rows));
    m_cover.reserve(size_t(combinations - 1));
    return true;
}

void OverviewCombinations::snapshotProperties(int propertyCount)
{
    const TModellerEntity &entity = *m_manager.Entity;
    const QString separator = LocaleDecimalSeparator();
    m_properties.clear();
    m_properties.reserve(propertyCount);
    for (int i = 0; i < propertyCount; ++i) {
        const TModProperty &property = *entity.Properties[i];
        PropertySnapshot snapshot{property.Name, entity.IndexOfProperty(property.Name) + 1,
                                  std::max(0, m_stateCounts[i]), {}, &property, {}};
        // The count that was added may exceed the states the property has. The surplus gets
        // neither description nor pointer, and movesSinceBuild and statesByPosition give up their
        // quick ways when they meet it.
        const int described = std::min<int>(snapshot.stateCount, int(property.States.size()));
        for (int s = 0; s < described; ++s) {
            snapshot.descriptions << stateDescription(entity, property, *property.States[s],
                                                      separator);
            snapshot.states.push_back(property.States[s].get());
        }
        // Properties of one name share a list, with their positions in rising order. The map
        // therefore has as many entries as there are properties exactly when the names are
        // distinct, which several methods below test by comparing the two sizes.
        m_positionsByName[snapshot.name].append(i);
        m_properties.push_back(std::move(snapshot));
    }
}

void OverviewCombinations::tabulateBinomials(int propertyCount)
{
    m_binomialRows = propertyCount + 1;
    // Pascal's triangle in one flat square array: C(n, k) is at n * m_binomialRows + k. The row
    // for n is filled from the row for n - 1, so n must rise.
    m_binomials.assign(size_t(m_binomialRows) * size_t(m_binomialRows), 0);
    for (int n = 0; n < m_binomialRows; ++n) {
        m_binomials[size_t(n * m_binomialRows)] = 1;
        for (int k = 1; k <= n; ++k)
            m_binomials[size_t(n * m_binomialRows + k)] =
                binomial(n - 1, k - 1) + binomial(n - 1, k);
    }
}

qint64 OverviewCombinations::binomial(int n, int k) const
{
    // Outside the triangle the value is 0. The tabulation relies on it for k = n, where C(n - 1,
    // n) is asked for, and groupOfMembers for members near the end.
    if (n < 0 || k < 0 || k > n)
        return 0;
    return m_binomials[size_t(n * m_binomialRows + k)];
}

void OverviewCombinations::appendGroup(const std::vector<int> &members)
{
    // Both starts are read before the lists grow, so they point to where this row's members and
    // cells are about to go.
    GroupRecord group{int(m_members.size()), int(members.size()), qint64(m_cover.size()), 1};
    // The product of the members' state counts, 3 * 2 = 6 for counts 3 and 2. One property without
    // states makes it 0, and the row then exists without cells.
    for (int position : members)
        group.cellCount *= m_properties[position].stateCount;
    m_members.insert(m_members.end(), members.begin(), members.end());
    m_cover.resize(m_cover.size() + size_t(group.cellCount), NotCovered);
    m_groups.push_back(group);
    m_largestRow = std::max(m_largestRow, group.cellCount);
}

void OverviewCombinations::collectSectionStarts()
{
    for (size_t g = 1; g < m_groups.size(); ++g) {
        // With three properties the sizes run 1 1 1 2 2 2 3, so 3 and 6 are noted.
        if (m_groups[g].memberCount != m_groups[g - 1].memberCount)
            m_sectionStarts.append(int(g)); // grid row g is the last of its size
    }
}

int OverviewCombinations::member(int group, int position) const
{
    return m_members[size_t(m_groups[group].firstMember + position)];
}

const OverviewCombinations::PropertySnapshot &
OverviewCombinations::memberProperty(int group, int position) const
{
    return m_properties[size_t(member(group, position))];
}

// Reads the index as a number with mixed radices, the first member having the lowest weight. With
// state counts 3 and 2, index 4 gives 4 % 3 = 1 and then 1 % 2 = 1. The index must lie within the
// row, which also rules out a radix of 0.
std::vector<int> OverviewCombinations::stateIndices(int group, int index) const
{
    const int count = m_groups[group].memberCount;
    std::vector<int> states(count);
    for (int position = 0; position < count; ++position) {
        const int radix = memberProperty(group, position).stateCount;
        states[position] = index % radix;
        index /= radix;
    }
    return states;
}

// The inverse of stateIndices: with state counts 3 and 2, states (1, 1) give 1 + 1 * 3 = 4 and
// states (2, 1) give 5, the last of the six. The states must follow the order of the row's
// members.
int OverviewCombinations::combinationIndex(int group, std::span<const int> states) const
{
    int index = 0;
    int weight = 1;
    for (size_t position = 0; position < states.size(); ++position) {
        index += states[position] * weight;
        weight *= memberProperty(group, int(position)).stateCount;
    }
    return index;
}

template<typename Visit>
void OverviewCombinations::forEachCombination(int group,
                                              const std::vector<std::vector<int>> &allowed,
                                              Visit visit) const
{
    // A member without an allowed state leaves no combination to visit, and the loop below would
    // read from its empty list.
    if (std::any_of(allowed.begin(), allowed.end(), [](const auto &a) { return a.empty(); }))
        return;
    std::vector<size_t> choice(allowed.size(), 0);
    std::vector<int> states(allowed.size());
    while (true) {
        for (size_t p = 0; p < allowed.size(); ++p)
            states[p] = allowed[p][choice[p]];
        visit(combinationIndex(group, states));
        // Moves the first member on and carries into the next when its list is used up; a carry
        // out of the last one ends the visit. With state counts 3 and 2 and the lists {0, 2} and
        // {1}, the indices visited are 3 and 5.
        size_t p = 0;
        while (p < allowed.size() && ++choice[p] == allowed[p].size()) {
            choice[p] = 0;
            ++p;
        }
        if (p == allowed.size())
            return;
    }
}

// Appends without a look-up and leaves m_slots to indexPlacedStates, which makes placing many
// states cheap. It is for entity states that have no slot yet; others go through slotFor.
qint32 OverviewCombinations::newSlot(TModEntityKatastasi *entityState)
{
    m_placed.push_back({entityState, entityState->Color, 0, entityState->IconFile});
    return qint32(m_placed.size() - 1);
}

qint32 OverviewCombinations::slotFor(TModEntityKatastasi *entityState)
{
    // Slots made by newSlot may not be in the index yet. Without this step their states would be
    // given a second slot.
    indexPlacedStates();
    // The size is the number the new slot will have, since it is appended right below.
    const auto [found, added] = m_slots.try_emplace(entityState, qint32(m_placed.size()));
    if (added) {
        m_placed.push_back({entityState, entityState->Color, 0, entityState->IconFile});
        // The new slot went into the index at once, so the next indexing may start after it.
        m_indexedSlots = m_placed.size();
    } else {
        PlacedState &placed = m_placed[size_t(found->second)];
        // The slot keeps copies of the colour and the picture, which are brought up to date when
        // the state is placed again.
        placed.color = entityState->Color;
        placed.iconFile = entityState->IconFile;
    }
    return found->second;
}

void OverviewCombinations::indexPlacedStates()
{
    // Picks up where the last call stopped, so that a slot is indexed once however often look-ups
    // come.
    for (; m_indexedSlots < m_placed.size(); ++m_indexedSlots) {
        // A state forgotten before it was indexed has left its slot empty.
        if (m_placed[m_indexedSlots].state)
            m_slots.try_emplace(m_placed[m_indexedSlots].state, qint32(m_indexedSlots));
    }
}

const QList<int> *OverviewCombinations::positionsNamedLike(const TModProperty &property) const
{
    // Placing every entity state of a large entity asks for the same few properties
    // again and again; a look-up by address is much cheaper than hashing the name, and
    // the name kept beside it still decides.
    auto &known = m_positionsByOwner[&property];
    // The flag tells an entry just created from one whose search found nothing; the null kept in
    // the second case spares a repeated search for a name that is not in the rows.
    if (!known.looked || known.name != property.Name) {
        const auto named = m_positionsByName.constFind(property.Name);
        known = {true, property.Name, named == m_positionsByName.cend() ? nullptr : &*named};
    }
    return known.positions;
}

std::vector<int>
OverviewCombinations::namedPositions(const QList<TModPropertyState *> &states) const
{
    // Skipping a repeated owner only saves look-ups. Positions found twice, through separate runs
    // or through shared names, are removed at the end.
    std::vector<int> positions;
    const TModProperty *owner = nullptr;
    for (const TModPropertyState *state : states) {
        if (state->Owner == owner)
            continue;
        owner = state->Owner;
        if (const QList<int> *named = positionsNamedLike(*owner))
            positions.insert(positions.end(), named->begin(), named->end());
    }
    // groupOfMembers needs its members in rising order, and the subsets taken from this list keep
    // its order.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}

int OverviewCombinations::groupOfMembers(std::span<const int> members) const
{
    // Rows of fewer members come first; among k-subsets of n positions in
    // lexicographic order, {c0 < ... < ck-1} has the rank
    // C(n, k) - 1 - sum C(n - 1 - ci, k - i).
    const int n = int(m_properties.size());
    const int k = int(members.size());
    qint64 group = 0;
    for (int smaller = 1; smaller < k; ++smaller)
        group += binomial(n, smaller);
    group += binomial(n, k) - 1;
    for (int i = 0; i < k; ++i)
        group -= binomial(n - 1 - members[size_t(i)], k - i);
    return int(group);
}

void OverviewCombinations::coverMatchingStates(int group,
                                               const QList<TModPropertyState *> &states,
                                               qint32 slot)
{
    const GroupRecord &record = m_groups[size_t(group)];
    std::vector<std::vector<int>> matched(size_t(record.memberCount));
    for (int position = 0; position < record.memberCount; ++position) {
        const PropertySnapshot &property = memberProperty(group, position);
        for (const TModPropertyState *state : states) {
            // Owners are compared by name, not by address, so a state counts for each member of
            // its owner's name.
            if (state->Owner->Name != property.name)
                continue;
            const int index = state->Owner->IndexOfState(state);
            // A state its owner does not list, or one beyond the count the rows were built with,
            // has no cell. If a member ends up without a match, nothing in the row is covered.
            if (index >= 0 && index < property.stateCount)
                matched[size_t(position)].push_back(index);
        }
    }
    forEachCombination(group, matched, [&](int index) { cover(record.firstCell + index, slot); });
}

const OverviewCombinations::PlacedState *OverviewCombinations::placedAt(int group,
                                                                        int index) const
{
    const qint64 cell = m_groups[group].firstCell + index;
    // The pointer goes into m_placed and holds until a slot is added, so callers read from it at
    // once and do not keep it.
    return coveredAt(cell) ? &m_placed[size_t(m_cover[size_t(cell)])] : nullptr;
}

bool OverviewCombinations::coveredAt(qint64 cell) const
{
    // A forgotten state's slot stays empty (slots are never reused), so the cells it
    // covered need not be searched for when it goes.
    const qint32 slot = m_cover[size_t(cell)];
    return slot != NotCovered && m_placed[size_t(slot)].state;
}

void OverviewCombinations::cover(qint64 cell, qint32 slot)
{
    if (coveredAt(cell)) {
        const qint32 covering = m_cover[size_t(cell)];
        // A later state hiding an earlier one: the removals' quick refresh cannot
        // tell what shows once the later one goes.
        if (covering != slot)
            m_hiddenSinceBuild = true;
        // The slot that loses the cell gives back its count before the cell is overwritten.
        // Covering a cell again with the same slot takes one off and puts one on, so the totals
        // stay right.
        --m_placed[size_t(covering)].cells;
        --m_coveredCount;
    }
    m_cover[size_t(cell)] = slot;
    // Asked again after the write, so the cell is counted only if its new slot holds a state.
    if (coveredAt(cell)) {
        ++m_placed[size_t(slot)].cells;
        ++m_coveredCount;
    }
}

void OverviewCombinations::PlaceEntityState(TModEntityKatastasi *entityState)
{
    placeEntityState(entityState, false);
    emit contentChanged();
}

void OverviewCombinations::PlaceNewEntityState(TModEntityKatastasi *entityState)
{
    placeEntityState(entityState, true);
    emit contentChanged();
}

// The quick way for an entity state with one state for each of several distinct properties, which
// covers at most one cell. True means the state is dealt with, even if it covered nothing. False
// means the general path must place it, and no slot has been taken by then.
bool OverviewCombinations::coverOwnCombination(TModEntityKatastasi *entityState, bool unplaced)
{
    const QList<TModPropertyState *> &states = entityState->PropertyStates;
    // A name must lead to a single position, and the fixed arrays below have room for
    // MostDirectStates entries.
    if (m_positionsByName.size() != qsizetype(m_properties.size()) || states.size() > MostDirectStates)
        return false;
    // (position, state index) of each state, by position.
    std::array<std::pair<int, int>, MostDirectStates> cells;
    const auto used = cells.begin() + states.size();
    for (qsizetype i = 0; i < states.size(); ++i) {
        const QList<int> *named = positionsNamedLike(*states[i]->Owner);
        if (!named)
            return false;
        // With distinct names the list holds a single position, so its front is the one meant.
        cells[size_t(i)] = {named->front(), states[i]->Owner->IndexOfState(states[i])};
    }
    // Sorting by position gives the rising members groupOfMembers needs and puts two states of one
    // property side by side for the test below.
    std::sort(cells.begin(), used);
    const auto samePosition = [](const auto &a, const auto &b) { return a.first == b.first; };
    // Two states of one property, or of two properties of one name, need the general path.
    if (std::adjacent_find(cells.begin(), used, samePosition) != used)
        return false;
    std::array<int, MostDirectStates> members;
    std::array<int, MostDirectStates> indices;
    bool inRows = true;
    for (qsizetype i = 0; i < states.size(); ++i) {
        members[size_t(i)] = cells[size_t(i)].first;
        indices[size_t(i)] = cells[size_t(i)].second;
        inRows = inRows && indices[size_t(i)] >= 0
                 && indices[size_t(i)] < m_properties[size_t(cells[size_t(i)].first)].stateCount;
    }
    // The slot is taken before the range check takes effect: an entity state whose property states
    // lie outside the rows still counts as placed, which everyEntityStatePlaced looks for.
    const qint32 slot = unplaced ? newSlot(entityState) : slotFor(entityState);
    if (!inRows)
        return true;
    const std::span<const int> row(members.data(), size_t(states.size()));
    const int group = groupOfMembers(row);
    // The start of the row plus the index within it gives the one cell of this combination.
    cover(m_groups[size_t(group)].firstCell
              + combinationIndex(group, std::span<const int>(indices.data(), row.size())),
          slot);
    return true;
}

void OverviewCombinations::placeEntityState(TModEntityKatastasi *entityState, bool unplaced)
{
    // The test for no property states must precede the quick way, which computes a row from them
    // and needs at least one.
    if (!entityState || entityState->PropertyStates.isEmpty()
        || coverOwnCombination(entityState, unplaced))
        return;
    // The property states are grouped by property; each change of owner adds one.
    const QList<TModPropertyState *> &states = entityState->PropertyStates;
    // The first state opens the first run, hence the start at 1: owners A, A, B give 2.
    int combined = 1;
    for (qsizetype i = 1; i < states.size(); ++i) {
        if (states[i]->Owner != states[i - 1]->Owner)
            ++combined;
    }
    // The matching rows have that many members, each named like an owner of the states.
    const std::vector<int> candidates = namedPositions(states);
    // With fewer positions than owners no row can match, and the entity state gets no slot.
    if (combined <= int(candidates.size())) {
        const qint32 slot = unplaced ? newSlot(entityState) : slotFor(entityState);
        std::vector<int> members(static_cast<size_t>(combined));
        forEachSubset(int(candidates.size()), combined, [&](const std::vector<int> &chosen) {
            // The subset indexes the candidates, not the properties: candidates 1, 3, 4 and the
            // subset {0, 2} mean positions 1 and 4. Both lists rise, so the result does too.
            for (int i = 0; i < combined; ++i)
                members[size_t(i)] = candidates[size_t(chosen[size_t(i)])];
            coverMatchingStates(groupOfMembers(members), states, slot);
        });
    }
}

void OverviewCombinations::ForgetEntityState(const TModEntityKatastasi *entityState)
{
    ForgetEntityStates({&entityState, 1});
}

void OverviewCombinations::tellForgettingOnce()
{
    // A deletion forgets many states at once; the view hears of them once, after it.
    if (!std::exchange(m_forgettingTold, true)) {
        QMetaObject::invokeMethod(this, [this] {
            // Reset before the signal, so that a state forgotten by one of its receivers queues
            // another signal.
            m_forgettingTold = false;
            emit contentChanged();
        }, Qt::QueuedConnection);
    }
}

void OverviewCombinations::ForgetEntityStates(
    std::span<const TModEntityKatastasi *const> entityStates)
{
    // One pass over the slots, whatever the number and order of the states.
    bool any = false;
    const auto forgetSlot = [this, &any](PlacedState &placed) {
        // The cells it covered leave the total at once, while their slot numbers stay in the
        // cover. Emptying the slot is what makes coveredAt report them as uncovered; erasing it
        // would shift the numbers of later slots.
        m_coveredCount -= placed.cells;
        placed = {};
        any = true;
    };
    // A deletion hands its states over from the last to the first, which after a full
    // placing or a reader's filling is the slots' order read backwards.
    size_t next = 0;
    // Walks both lists together, the slots backwards: with slots A, B, C and the states C, A, it
    // matches C, passes over B and matches A. It stops as soon as the states are used up.
    for (size_t slot = m_placed.size(); slot-- > 0 && next < entityStates.size();) {
        if (m_placed[slot].state && m_placed[slot].state == entityStates[next]) {
            forgetSlot(m_placed[slot]);
            ++next;
        }
    }
    // What is left did not come in that order. It is sorted by address, so one more pass over the
    // slots with a binary search finds it.
    if (next < entityStates.size()) {
        std::vector<const TModEntityKatastasi *> rest(entityStates.begin() + qsizetype(next),
                                                      entityStates.end());
        // std::less gives a total order even for pointers to unrelated objects, which the plain
        // operator does not promise. The search below must use the same order.
        std::sort(rest.begin(), rest.end(), std::less<>());
        for (PlacedState &placed : m_placed) {
            if (placed.state
                && std::binary_search(rest.begin(), rest.end(), placed.state, std::less<>()))
                forgetSlot(placed);
        }
    }
    if (any) {
        // An address left in the index would lead a later entity state created at the same place
        // to the emptied slot.
        for (const TModEntityKatastasi *entityState : entityStates)
            m_slots.erase(entityState);
        m_forgottenSinceBuild = true;
    }
    tellForgettingOnce();
}

void OverviewCombinations::RefreshFromEntity()
{
    const TModellerEntity *entity = m_manager.Entity.get();
    // Coverings can be moved only if the slots match the entity's states one to one and the
    // changes to the properties can be traced; otherwise everything is placed anew.
    const std::optional<Moves> moves =
        entity && everyEntityStatePlaced(*entity) ? movesSinceBuild(*entity) : std::nullopt;
    if (!moves) {
        rebuildAndPlaceAll(entity);
        return;
    }
    // The old rows are moved out before BuildCombinations releases them, and moveCoverings reads
    // them afterwards. m_placed stays where it is, so the slot numbers in the old cover remain
    // valid.
    const std::vector<PropertySnapshot> oldProperties = std::move(m_properties);
    const std::vector<int> oldMembers = std::move(m_members);
    const std::vector<GroupRecord> oldGroups = std::move(m_groups);
    const std::vector<qint32> oldCover = std::move(m_cover);
    m_stateCounts.clear();
    for (const auto &property : entity->Properties)
        m_stateCounts.append(int(property->States.size()));
    m_dropCells.clear();
    m_currentCell.reset();
    m_currentCombination.reset();
    // The coverings that move keep what they hid.
    const bool hidden = m_hiddenSinceBuild;
    BuildCombinations();
    m_hiddenSinceBuild = hidden;
    // The new rows may be missing, for instance when they would pass a limit, and there is then
    // nothing to move the coverings to.
    if (GroupCount() > 0)
        moveCoverings(*moves, oldProperties, oldMembers, oldGroups, oldCover);
    emit contentChanged();
}

void OverviewCombinations::rebuildAndPlaceAll(const TModellerEntity *entity)
{
    ClearOverview();
    // Without an entity the overview stays empty, as ClearOverview has left it.
    if (!entity)
        return;
    for (const auto &property : entity->Properties)
        AddPropertyStateCount(int(property->States.size()));
    BuildCombinations();
    if (const TModellerSimpleEntity *withEntityStates = withStates(entity)) {
        // Each entity state once, into an empty overview: new slots, indexed at the
        // next look-up.
        const PropertyStateTable table = stateAddresses(*withEntityStates);
        m_placed.reserve(withEntityStates->EntityStates.size());
        const TModEntityStates &entityStates = withEntityStates->EntityStates;
        const size_t count = entityStates.size();
        // Later states hide earlier ones in a shared cell, so the entity's order matters. It also
        // gives the slots that order, which everyEntityStatePlaced tries first.
        for (size_t i = 0; i < count; ++i) {
            if (!coverByAddress(entityStates[i].get(), table))
                placeEntityState(entityStates[i].get(), true);
        }
    }
    emit contentChanged();
}

PropertyStateTable OverviewCombinations::stateAddresses(const TModellerSimpleEntity &entity) const
{
    // With a shared name a state belongs to several positions, which the table's single place
    // cannot express. The empty table makes coverByAddress decline, and the states take the
    // general path.
    if (m_positionsByName.size() != qsizetype(m_properties.size()))
        return PropertyStateTable();
    const PositionStates states = statesByPosition(entity);
    size_t count = 0;
    for (const auto &position : states)
        count += position.size();
    PropertyStateTable table(count);
    for (size_t position = 0; position < states.size(); ++position) {
        for (size_t index = 0; index < states[position].size(); ++index)
            table.add(states[position][index], {int(position), int(index)});
    }
    return table;
}

// Places an entity state by looking its property states up by address, without comparing names.
// Several states of one property are allowed, and the cells covered are then the product of the
// choices. False is returned before a slot is made, so the caller can still use placeEntityState.
bool OverviewCombinations::coverByAddress(TModEntityKatastasi *entityState,
                                          const PropertyStateTable &table)
{
    const QList<TModPropertyState *> &states = entityState->PropertyStates;
    if (table.empty() || states.isEmpty() || states.size() > MostDirectStates)
        return false;
    // (position, index) of each state, in the entity state's order.
    std::array<std::pair<int, int>, MostDirectStates> found;
    for (qsizetype i = 0; i < states.size(); ++i) {
        const PropertyStateTable::Place *at = table.find(states[i]);
        // A state outside the table, such as one beyond the snapshot's count, is left to the
        // general path.
        if (!at)
            return false;
        // The general path counts a property once per run of its states.
        if (i > 0 && at->property != found[size_t(i - 1)].first
            && std::any_of(found.begin(), found.begin() + i,
                           [at](const auto &f) { return f.first == at->property; }))
            return false;
        found[size_t(i)] = {at->property, at->state};
    }
    const auto used = found.begin() + states.size();
    // Sorted pairs put the members in rising order and the states of one member next to each
    // other. States often come in that order already, and then the check is enough.
    if (!std::is_sorted(found.begin(), used))
        std::sort(found.begin(), used);
    // The row of the properties, and per member the run of its states in found.
    std::array<int, MostDirectStates> members;
    std::array<int, MostDirectStates + 1> runs;
    int memberCount = 0;
    for (qsizetype i = 0; i < states.size(); ++i) {
        // A new position opens a run. The pairs (0, 1), (0, 2), (2, 0) give members 0 and 2, with
        // runs starting at 0 and 2.
        if (i == 0 || found[size_t(i)].first != found[size_t(i - 1)].first) {
            members[size_t(memberCount)] = found[size_t(i)].first;
            runs[size_t(memberCount++)] = int(i);
        }
    }
    // The end of the last run, so the length of run m is runs[m + 1] - runs[m] for the last member
    // too: 0, 2, 3 in the example above.
    runs[size_t(memberCount)] = int(states.size());
    const qint32 slot = newSlot(entityState);
    const int group = groupOfMembers(std::span<const int>(members.data(), size_t(memberCount)));
    const qint64 firstCell = m_groups[size_t(group)].firstCell;
    // Every choice of one state per member, the first member varying fastest.
    std::array<int, MostDirectStates> choice{};
    while (true) {
        // Weighs the chosen states as combinationIndex does. In the example, with state counts 3
        // and 2, the choices give 1 + 0 * 3 = 1 and 2 + 0 * 3 = 2.
        qint64 index = 0;
        qint64 weight = 1;
        for (int m = 0; m < memberCount; ++m) {
            index += found[size_t(runs[size_t(m)] + choice[size_t(m)])].second * weight;
            weight *= m_properties[size_t(members[size_t(m)])].stateCount;
        }
        cover(firstCell + index, slot);
        int m = 0;
        while (m < memberCount && ++choice[size_t(m)] == runs[size_t(m + 1)] - runs[size_t(m)])
            choice[size_t(m++)] = 0;
        if (m == memberCount)
            return true;
    }
}

bool OverviewCombinations::everyEntityStatePlaced(const TModellerEntity &entity)
{
    const TModellerSimpleEntity *withEntityStates = withStates(&entity);
    if (!withEntityStates)
        return false;
    // After a full placing or a reader's filling the slots follow the entity's order,
    // with the empty slots of forgotten states between them.
    const TModEntityStates &entityStates = withEntityStates->EntityStates;
    // A single walk compares the filled slots with the entity's list in step, which avoids
    // building the index when they agree.
    size_t next = 0;
    bool inOrder = true;
    for (const PlacedState &placed : m_placed) {
        if (!placed.state)
            continue;
        if (next == entityStates.size() || entityStates[next].get() != placed.state) {
            inOrder = false;
            break;
        }
        ++next;
    }
    // The slots may have matched only a first part of the list; states added to the entity since
    // then have no slot.
    if (inOrder)
        return next == entityStates.size();
    // In another order, equal numbers and a slot for each of the entity's states together show
    // that the two sides match one to one.
    const auto live = std::count_if(m_placed.begin(), m_placed.end(),
                                    [](const PlacedState &placed) { return placed.state; });
    if (size_t(live) != entityStates.size())
        return false;
    indexPlacedStates();
    return std::all_of(withEntityStates->EntityStates.begin(), withEntityStates->EntityStates.end(),
                       [this](const auto &entityState) {
                           return m_slots.contains(entityState.get());
                       });
}

// Traces where the properties and states of the last build are now. The result has, per old
// position, its new position and the new index of each old state, or Removed. No result means the
// coverings cannot be moved and must be placed anew.
std::optional<OverviewCombinations::Moves>
OverviewCombinations::movesSinceBuild(const TModellerEntity &entity) const
{
    // A forgotten state may have hidden another, which must show again; with names
    // shared, a state also counts in the rows of another property of its name.
    const bool distinctNames = m_positionsByName.size() == qsizetype(m_properties.size());
    if (m_groups.empty() || (m_forgottenSinceBuild && m_hiddenSinceBuild))
        return std::nullopt;
    Moves moves;
    bool removed = false;
    std::vector<std::vector<bool>> kept(entity.Properties.size());
    size_t next = 0;
    for (const PropertySnapshot &old : m_properties) {
        // The search goes on from the last match, so it follows removals and insertions but not a
        // changed order. From A, B, C to A, C, D it gives A at 0, B removed and C at 1.
        size_t found = next;
        while (found < entity.Properties.size() && entity.Properties[found].get() != old.property)
            ++found;
        // The build had more states than it had pointers for, so not all of them can be traced.
        if (int(old.states.size()) != old.stateCount)
            return std::nullopt;
        if (found == entity.Properties.size()) {
            // Gone, or moved back, which a search of the whole list tells apart.
            if (std::any_of(entity.Properties.begin(), entity.Properties.end(),
                            [&old](const auto &property) { return property.get() == old.property; }))
                return std::nullopt;
            removed = true;
            moves.positions.push_back(Removed);
            moves.states.emplace_back();
            continue;
        }
        next = found;
        const TModPropertyStates &states = entity.Properties[next]->States;
        // Marks which of today's states were there at the build. A property that was not there
        // keeps an empty list, by which the last loop takes its states as added.
        kept[next].assign(states.size(), false);
        std::vector<int> stateMoves;
        size_t nextState = 0;
        for (const TModPropertyState *state : old.states) {
            size_t foundState = nextState;
            while (foundState < states.size() && states[foundState].get() != state)
                ++foundState;
            if (foundState == states.size()) {
                // A state found before the last match has changed its order, which gives the quick
                // way up; one not found at all was removed.
                if (std::any_of(states.begin(), states.end(),
                                [state](const auto &live) { return live.get() == state; }))
                    return std::nullopt;
                removed = true;
                stateMoves.push_back(Removed);
                continue;
            }
            nextState = foundState;
            kept[next][nextState] = true;
            stateMoves.push_back(int(nextState++));
        }
        moves.positions.push_back(int(next++));
        moves.states.push_back(std::move(stateMoves));
    }
    if (removed && !distinctNames)
        return std::nullopt;
    // What was added must be unused, or its entity states would need placing.
    for (size_t p = 0; p < entity.Properties.size(); ++p) {
        const TModPropertyStates &states = entity.Properties[p]->States;
        for (size_t s = 0; s < states.size(); ++s) {
            // The size is tested first, since a new property has no marks to read.
            const bool added = s >= kept[p].size() || !kept[p][s];
            if (added && !states[s]->EntityStates.isEmpty())
                return std::nullopt;
        }
    }
    return moves;
}

void OverviewCombinations::moveCoverings(const Moves &moves,
                                         const std::vector<PropertySnapshot> &oldProperties,
                                         const std::vector<int> &oldMembers,
                                         const std::vector<GroupRecord> &oldGroups,
                                         const std::vector<qint32> &oldCover)
{
    for (const GroupRecord &old : oldGroups) {
        const int *oldPositions = oldMembers.data() + old.firstMember;
        // Old positions become new ones. movesSinceBuild accepts no change of order, so they still
        // rise as groupOfMembers requires.
        std::vector<int> members(size_t(old.memberCount));
        for (int k = 0; k < old.memberCount; ++k)
            members[size_t(k)] = moves.positions[size_t(oldPositions[k])];
        // A row of a removed property is gone with its combinations.
        if (std::find(members.begin(), members.end(), Removed) != members.end())
            continue;
        const int group = groupOfMembers(members);
        const qint64 first = m_groups[size_t(group)].firstCell;
        std::vector<int> states(size_t(old.memberCount));
        for (int index = 0; index < old.cellCount; ++index) {
            const qint32 slot = oldCover[size_t(old.firstCell + index)];
            // Cells of forgotten states still carry the number of an emptied slot, and they are
            // left uncovered in the new rows.
            if (slot == NotCovered || !m_placed[size_t(slot)].state)
                continue;
            // Takes the old index apart with the old state counts and puts it together with the
            // new ones. With counts 3 and 2, index 5 is states (2, 1); if the first property loses
            // its state 0, that becomes (1, 1) with counts 2 and 2, so index 1 + 1 * 2 = 3.
            int rest = index;
            bool kept = true;
            for (int k = 0; k < old.memberCount; ++k) {
                const int radix = oldProperties[size_t(oldPositions[k])].stateCount;
                states[size_t(k)] = moves.states[size_t(oldPositions[k])][size_t(rest % radix)];
                kept = kept && states[size_t(k)] != Removed;
                rest /= radix;
            }
            // A combination of a removed state is gone; its entity states went with it.
            if (kept)
                cover(first + combinationIndex(group, states), slot);
        }
    }
}

bool OverviewCombinations::bindsOnlyItsCell(int group,
                                            const std::vector<std::pair<int, int>> &cells) const
{
    // With distinct names, states of exactly the row's own properties match that row
    // alone, and in it the one combination of those states.
    const GroupRecord &record = m_groups[size_t(group)];
    if (m_positionsByName.size() != qsizetype(m_properties.size())
        || int(cells.size()) != record.memberCount)
        return false;
    // Both lists are in rising order, so they can be compared place by place. A property that has
    // moved within the entity since the build fails here, and the general path places the state.
    for (int position = 0; position < record.memberCount; ++position) {
        if (cells[size_t(position)].first != member(group, position))
            return false;
    }
    return true;
}

TModEntityKatastasi *OverviewCombinations::AssignIconToCombination(int column, int row,
                                                                   const QString &file)
{
    TModellerSimpleEntity *entity = withStates(m_manager.Entity.get());
    // Checked before the entity state is created, so a cell without a combination leaves the
    // entity unchanged.
    if (!holdsCombination({column, row}) || !entity)
        return nullptr;
    TModEntityKatastasi *entityState = newEntityState(*entity, file);

    // The same states, in the same order, as marking the combination's cells in the
    // states grid and linking the marks would give: row by row, column by column.
    const int group = row - 1;
    const std::vector<int> states = stateIndices(group, column - 1);
    std::vector<std::pair<int, int>> cells;
    cells.reserve(states.size());
    for (size_t position = 0; position < states.size(); ++position) {
        // The property is looked up by name in the entity as it is now. One that is gone, or a
        // state past its present end, is left out of the links.
        const int property = entity->IndexOfProperty(memberProperty(group, int(position)).name);
        const int state = states[position];
        if (property >= 0 && state < int(entity->Properties[size_t(property)]->States.size()))
            cells.emplace_back(property, state);
    }
    std::sort(cells.begin(), cells.end());
    // Two members of one name lead to the same property and may give the same pair twice, which
    // must be linked once.
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());

    // Linked before placing, since the placing reads the entity state's property states.
    for (const auto &[property, state] : cells)
        linkStates(entityState, entity->Properties[size_t(property)]->States[size_t(state)].get());
    if (bindsOnlyItsCell(group, cells)) {
        // The entity state was created above, so it has no slot yet and newSlot is enough.
        cover(m_groups[size_t(group)].firstCell + column - 1, newSlot(entityState));
        emit contentChanged();
    } else {
        PlaceNewEntityState(entityState);
    }
    return entityState;
}

TModEntityKatastasi *OverviewCombinations::newEntityState(TModellerSimpleEntity &entity,
                                                          const QString &file)
{
    m_manager.CurrentPicture = file;
    return entity.AddEntityState(file, DrawEntityStateColor(*QRandomGenerator::global()));
}

void OverviewCombinations::AssignIconsInReadingOrder(
    const std::function<QString(int row)> &nextFile)
{
    TModellerSimpleEntity *entity = withStates(m_manager.Entity.get());
    // The quick way needs an overview where nothing has been placed since it was cleared, and
    // properties still standing as in the snapshot. An emptied slot counts as placed too.
    const PositionStates states =
        entity && m_placed.empty() ? statesByPosition(*entity) : PositionStates();
    if (states.empty()) {
        for (int row = 1; row <= GroupCount(); ++row) {
            // nextFile is asked exactly once per combination, in reading order. The caller in
            // AssignPicturesGrouped counts its calls and depends on it.
            for (int column = 1; column <= m_groups[size_t(row - 1)].cellCount; ++column)
                AssignIconToCombination(column, row, nextFile(row));
        }
        return;
    }
    // One signal for the whole filling, sent on leaving the method by whatever way, an exception
    // included, instead of one per combination.
    const auto changed = qScopeGuard([this] { emit contentChanged(); });
    reserveOwnStates(*entity, states);
    for (int group = 0; group < GroupCount(); ++group)
        assignOwnStates(group, *entity, states, nextFile);
}

OverviewCombinations::PositionStates
OverviewCombinations::statesByPosition(const TModellerSimpleEntity &entity) const
{
    PositionStates states(m_properties.size());
    for (size_t position = 0; position < m_properties.size(); ++position) {
        const PropertySnapshot &snapshot = m_properties[position];
        // A name gives a single index, so of two properties sharing a name at least one fails
        // here. A result with states therefore also means distinct names.
        if (entity.IndexOfProperty(snapshot.name) != int(position))
            return {};
        const TModProperty &property = *entity.Properties[position];
        // Fewer states than at the build would leave combinations without a state to link; more
        // are harmless, since the rows do not use them.
        if (snapshot.stateCount > int(property.States.size()))
            return {};
        for (int s = 0; s < snapshot.stateCount; ++s)
            states[position].push_back(property.States[size_t(s)].get());
    }
    return states;
}

void OverviewCombinations::reserveOwnStates(TModellerSimpleEntity &entity,
                                            const PositionStates &states)
{
    // Each combination gets an entity state of its own, so the number of cells is the number of
    // states and slots to come.
    entity.EntityStates.reserve(entity.EntityStates.size() + m_cover.size());
    m_placed.reserve(m_cover.size());
    // A state of one property is in one combination for each choice, of every other
    // property, of one of its states or of none: the product of (count + 1) over them.
    const qint64 product = TotalCombinations() + 1;
    for (size_t position = 0; position < states.size(); ++position) {
        // With state counts 3 and 2 the product is 12. A state of the first property is in 12 / 4
        // = 3 combinations, alone and with either state of the second; a state of the second is in
        // 12 / 3 = 4.
        const qint64 uses = product / (m_properties[position].stateCount + 1);
        for (TModPropertyState *state : states[position])
            state->EntityStates.reserve(state->EntityStates.size() + uses);
    }
}

void OverviewCombinations::assignOwnStates(int group, TModellerSimpleEntity &entity,
                                           const PositionStates &states,
                                           const std::function<QString(int row)> &nextFile)
{
    const GroupRecord &record = m_groups[size_t(group)];
    const int *members = m_members.data() + record.firstMember;
    // The state index of each member, kept in step with the combination's index by the counting at
    // the end of the loop. This spares the divisions of stateIndices for each cell.
    std::vector<int> digits(size_t(record.memberCount), 0);
    for (int index = 0; index < record.cellCount; ++index) {
        const QString file = nextFile(group + 1);
        TModEntityKatastasi *entityState = newEntityState(entity, file);
        entityState->PropertyStates.reserve(record.memberCount);
        for (int position = 0; position < record.memberCount; ++position) {
            linkStates(entityState,
                       states[size_t(members[position])][size_t(digits[size_t(position)])]);
        }
        // The slot starts with no cells; cover() counts the one it gets. The colour is read back
        // from the entity state, where newEntityState put it.
        m_placed.push_back({entityState, entityState->Color, 0, file});
        cover(record.firstCell + index, qint32(m_placed.size() - 1));
        // The next combination: the first position varies fastest.
        for (int position = 0; position < record.memberCount; ++position) {
            // Stops at the first member that can move on; a member at its end goes back to 0 and
            // carries to the next. With counts 3 and 2 the digits run 00, 10, 20, 01, 11, 21.
            if (++digits[size_t(position)] < m_properties[size_t(members[position])].stateCount)
                break;
            digits[size_t(position)] = 0;
        }
    }
}

void OverviewCombinations::AssignPicturesGrouped(const std::vector<QString> &pictures,
                                                 const std::vector<qint32> &combinationPictures)
{
    TModellerSimpleEntity *entity = withStates(m_manager.Entity.get());
    const PositionStates states =
        entity && m_placed.empty() ? statesByPosition(*entity) : PositionStates();
    if (states.empty()) {
        size_t next = 0;
        // Relies on one call per combination in reading order, which is how combinationPictures is
        // laid out, so the running number finds the right entry.
        AssignIconsInReadingOrder(
            [&](int) { return pictures[size_t(combinationPictures[next++])]; });
        return;
    }
    const auto changed = qScopeGuard([this] { emit contentChanged(); });
    // Assigning one by one would leave the last combination's picture as the current one. The
    // grouped way calls AddEntityState directly, so it is set here.
    if (!combinationPictures.empty())
        m_manager.CurrentPicture = pictures[size_t(combinationPictures.back())];
    const auto own = std::find(pictures.begin(), pictures.end(), entity->IconFile);
    // -1 when the entity's own picture is not among the pictures.
    const qint32 ownPicture = own == pictures.end() ? -1 : qint32(own - pictures.begin());
    // One colour per picture, drawn when the picture is first used and then shared by its entity
    // states in the other rows as well.
    std::vector<std::optional<quint32>> colors(pictures.size());
    for (int group = 0; group < GroupCount(); ++group)
        assignGroupedStates(group, *entity, states, pictures, combinationPictures, ownPicture, colors);
}

void OverviewCombinations::assignGroupedStates(int group, TModellerSimpleEntity &entity,
                                               const PositionStates &states,
                                               const std::vector<QString> &pictures,
                                               const std::vector<qint32> &combinationPictures,
                                               qint32 ownPicture,
                                               std::vector<std::optional<quint32>> &colors)
{
    const GroupRecord &record = m_groups[size_t(group)];
    const int *members = m_members.data() + record.firstMember;
    std::vector<int> stateCounts(size_t(record.memberCount));
    for (int position = 0; position < record.memberCount; ++position)
        stateCounts[size_t(position)] = m_properties[size_t(members[position])].stateCount;
    // The cover and combinationPictures share one numbering, so a row's pictures start at the
    // row's first cell.
    const std::span<const qint32> row(combinationPictures.data() + record.firstCell,
                                      size_t(record.cellCount));
    GroupRowByPicture(stateCounts, row, ownPicture,
                      [&](qint32 picture, const std::vector<std::vector<int>> &box) {
        std::optional<quint32> &color = colors[size_t(picture)];
        if (!color)
            color = DrawEntityStateColor(*QRandomGenerator::global());
        const QString &file = pictures[size_t(picture)];
        TModEntityKatastasi *entityState = entity.AddEntityState(file, *color);
        // The box lists, per member, the states the entity state takes in. Linking them binds it
        // to every combination of one listed state per member.
        for (int position = 0; position < record.memberCount; ++position) {
            for (const int state : box[size_t(position)])
                linkStates(entityState, states[size_t(members[position])][size_t(state)]);
        }
        const qint32 slot = qint32(m_placed.size());
        m_placed.push_back({entityState, *color, 0, file});
        // With state counts 3 and 2, the box {0, 1} by {1} covers the indices 0 + 3 = 3 and 1 + 3
        // = 4.
        forEachCombination(group, box, [&](int index) { cover(record.firstCell + index, slot); });
    });
}

// ---- reading -------------------------------------------------------------------

QList<TCombinedIdiotites> OverviewCombinations::Groups() const
{
    QList<TCombinedIdiotites> groups;
    groups.reserve(GroupCount());
    for (int g = 0; g < GroupCount(); ++g)
        groups.append(TCombinedIdiotites(*this, g));
    return groups;
}

bool OverviewCombinations::holdsCombination(OverviewCell cell) const
{
    // Cells count from 1. The row is checked first, since the column's limit is read from that
    // row's record.
    return cell.row >= 1 && cell.row <= GroupCount() && cell.column >= 1
           && cell.column <= m_groups[size_t(cell.row - 1)].cellCount;
}

std::optional<TCombinedIdiotita> OverviewCombinations::Combination(OverviewCell cell) const
{
    if (!holdsCombination(cell))
        return std::nullopt;
    return TCombinedIdiotita(*this, cell.row - 1, cell.column - 1);
}

OverviewCell OverviewCombinations::cellOf(qint64 cell) const
{
    // The last row starting at or before the cell holds it; rows without combinations
    // start where the next one does and come before it.
    const auto after = std::upper_bound(
        m_groups.begin(), m_groups.end(), cell,
        [](qint64 value, const GroupRecord &group) { return value < group.firstCell; });
    const auto group = std::prev(after);
    // With rows starting at cells 0, 3 and 5, cell 4 belongs to the second row and is its second:
    // column 2, row 2.
    return {int(cell - group->firstCell) + 1, int(group - m_groups.begin()) + 1};
}

std::optional<OverviewCell> OverviewCombinations::NextUncovered(
    std::optional<OverviewCell> after) const
{
    const qint64 total = TotalCombinations();
    // The count answers for a full overview without a search. It also turns away an overview
    // without cells, so the remainder below is not taken by 0.
    if (m_coveredCount >= total)
        return std::nullopt;
    qint64 start = 0;
    if (after && after->row >= 1 && after->row <= GroupCount() && after->column >= 1) {
        const GroupRecord &group = m_groups[size_t(after->row - 1)];
        // Columns count from 1, so adding the column gives the cell after the given one. A column
        // past the row's end is held at its count, which leads to the start of the next row.
        start = group.firstCell + std::min(after->column, group.cellCount);
    }
    // The cells are kept in reading order, so this is at most one pass over an index
    // per combination, from the cell on and round from the first.
    for (qint64 step = 0; step < total; ++step) {
        const qint64 cell = (start + step) % total;
        if (!coveredAt(cell))
            return cellOf(cell);
    }
    return std::nullopt;
}

int OverviewCombinations::ColumnCount() const
{
    // The greater of the minimum and the longest row plus two: a longest row of 10 combinations
    // needs 12 columns.
    return m_largestRow < MinimumColumnCount - 2 ? MinimumColumnCount : m_largestRow + 2;
}

QString OverviewCombinations::liveDescription(const PropertySnapshot &property,
                                              int stateIndex) const
{
    const TModellerEntity *entity = m_manager.Entity.get();
    // Looks the property up in the entity as it is now, so a renamed state shows its new name
    // without a rebuild. The snapshot's text serves when the property or the state is gone.
    const TModProperty *live = entity ? entity->FindProperty(property.name) : nullptr;
    if (live && live->DataType == entity->context().dataTypes.eventual())
        return QStringLiteral("-");
    if (live && stateIndex < int(live->States.size()))
        return live->States[size_t(stateIndex)]->Name;
    return property.descriptions.value(stateIndex);
}

QString OverviewCombinations::HintText(OverviewCell cell) const
{
    const std::optional<TCombinedIdiotita> combination = Combination(cell);
    if (!combination)
        return {};
    // In a logical entity the texts are read live, in others they come from the snapshot made at
    // the build.
    const bool logical = m_manager.Entity && kindOf(*m_manager.Entity) == EntityKind::Logical;
    QString hint;
    int position = 0;
    for (const TCombinedCoordinates &coordinate : combination->Coordinates()) {
        const QString description =
            logical ? liveDescription(memberProperty(cell.row - 1, position),
                                      coordinate.StateNumber - 1)
                    : coordinate.Description;
        hint += coordinate.PropertyName + QStringLiteral(", ") + description
                + QStringLiteral(" (") + QString::number(coordinate.StateNumber)
                + QStringLiteral(")\n\r");
        ++position;
    }
    return hint;
}

// ---- selection -----------------------------------------------------------------

bool OverviewCombinations::SelectCell(OverviewCell cell)
{
    if (cell.column < 1 || cell.row < 1)
        return false;
    // The current cell follows to a cell without a combination too, while the current combination
    // stays at the last real one.
    m_currentCell = cell;
    if (holdsCombination(cell))
        m_currentCombination = cell;
    emit contentChanged();
    return true;
}

std::optional<TCombinedIdiotita> OverviewCombinations::CurrentCombination() const
{
    return m_currentCombination ? Combination(*m_currentCombination) : std::nullopt;
}

std::optional<OverviewCell> OverviewCombinations::HighlightStates(const StatePairs &pairs)
{
    // The property numbers that occur in the pairs. A row is a candidate only if its members'
    // numbers are all among them and there are as many members as pairs.
    QSet<int> pairProperties;
    for (const auto &pair : pairs)
        pairProperties.insert(pair.first);

    std::optional<OverviewCell> found;
    for (int g = 0; g < GroupCount(); ++g) {
        const GroupRecord &group = m_groups[size_t(g)];
        if (group.memberCount != pairs.size())
            continue;
        // The last match in enumeration order takes the highest matching state at
        // every position, since the positions weigh like digits.
        std::vector<int> last(size_t(group.memberCount), -1);
        for (int position = 0; position < group.memberCount; ++position) {
            const PropertySnapshot &property = memberProperty(g, position);
            if (!pairProperties.contains(property.number))
                break;
            for (const auto &[number, state] : pairs) {
                // Pair states count from 1, indices from 0. Pairs outside the property's range are
                // passed over, and a member left at -1 rules the row out.
                if (number == property.number && state >= 1 && state <= property.stateCount)
                    last[size_t(position)] = std::max(last[size_t(position)], state - 1);
            }
        }
        // The search goes on after a match, so the last matching row is the one selected.
        if (std::all_of(last.begin(), last.end(), [](int s) { return s >= 0; }))
            found = OverviewCell{combinationIndex(g, last) + 1, g + 1};
    }
    if (found) {
        // Selected before the signal, so that its receivers already find the cell current.
        SelectCell(*found);
        emit highlighted(*found);
    }
    return found;
}

// ---- drop targets --------------------------------------------------------------

void OverviewCombinations::MarkDropTargets(OverviewCell cell, int count)
{
    m_dropCells.clear();
    // The run includes its first cell: column 2 and count 3 reach column 4. It ends at the grid's
    // last column at the latest.
    const int lastColumn = std::min(cell.column + count - 1, ColumnCount() - 1);
    for (int column = cell.column; column <= lastColumn; ++column) {
        // Columns past the row's last combination are skipped, so fewer cells than the count may
        // be marked, or none.
        if (holdsCombination({column, cell.row}))
            m_dropCells.append({column, cell.row});
    }
    emit contentChanged();
}

void OverviewCombinations::ClearDropTargets()
{
    m_dropCells.clear();
    emit contentChanged();
}
