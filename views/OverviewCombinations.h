#pragma once

#include "model/PropertyStateTable.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

class TEntityManager;
class TModEntityKatastasi;
class TModProperty;
class TModPropertyState;
class TModellerEntity;
class TModellerSimpleEntity;
class UserMessages;
class OverviewCombinations;

// The combinations of the entity-states overview, without a window.
//
// Every non-empty set of properties is one row (a group); every combination of one
// state of each property of the set is one cell of that row. Rows and cells are
// addressed as the overview grid shows them: row 1 is the first group (row 0 is
// the header), column 1 is the first combination of a row (column 0 holds the
// property names).
//
// Building follows the refresh order, which the file readers repeat:
//     ClearOverview();
//     for each property: AddPropertyStateCount(number of its states);
//     BuildCombinations();
//     for each entity state: PlaceEntityState(state);   // or AssignIconToCombination
//     // or, a reader giving every combination its own: AssignIconsInReadingOrder,
//     // or grouping them by picture as an author makes them: AssignPicturesGrouped
//
// Reading, as the file writers do (row after row, combination after combination):
//     for (const TCombinedIdiotites &group : overview.Groups())
//         for (int j = 0; j < group.CombinationCount(); ++j) {
//             const TCombinedIdiotita combination = group.Combination(j);
//             combination.Coordinates();   // PropertyName, PropertyNumber, StateNumber
//             combination.IconFile();      // empty when no entity state covers it
//         }
//
// Nothing is stored per coordinate: a combination's states follow from its row and
// its position (mixed radix, the row's first property varying fastest), so a cell
// costs one index. The entity (held by the entity manager) must not lose a covering
// entity state without ForgetEntityState; the views of groups and combinations are
// valid until the next ClearOverview or BuildCombinations.

// One coordinate of a combination: one state of one property of the row.
struct TCombinedCoordinates
{
    QString PropertyName;
    // Position + 1 of the first property of that name in the entity, as it was when
    // the combinations were built.
    int PropertyNumber = 0;
    // A DISCRETE state's name in a logical entity, "-" for EVENTUAL, else "start-end".
    QString Description;
    // Position + 1 of the state in its property's States.
    int StateNumber = 0;

    bool operator==(const TCombinedCoordinates &) const = default;
};

// A cell of the overview grid.
struct OverviewCell
{
    int column = 0;
    int row = 0;

    bool operator==(const OverviewCell &) const = default;
};

// (property number, state number) pairs, both from 1, as the modeller names a combination.
using StatePairs = QList<QPair<int, int>>;

// One combination (one cell); a light view into the overview.
class TCombinedIdiotita
{
public:
    QList<TCombinedCoordinates> Coordinates() const;
    // An entity state covers the combination.
    bool Assigned() const;
    // Colour and icon file of the covering entity state (0 and empty when none).
    quint32 Color() const;
    QString IconFile() const;
    // The covering entity state, or nullptr (also when the entity no longer holds it).
    TModEntityKatastasi *EntityState() const;
    bool DropTarget() const;
    OverviewCell cell() const { return {m_index + 1, m_group + 1}; }

private:
    friend class OverviewCombinations;
    friend class TCombinedIdiotites;
    TCombinedIdiotita(const OverviewCombinations &owner, int group, int index)
        : m_owner(&owner), m_group(group), m_index(index) {}

    const OverviewCombinations *m_owner;
    int m_group;
    int m_index;
};

// One row: a set of properties and its combinations.
class TCombinedIdiotites
{
public:
    // The row's property names, in entity order.
    QStringList PropertyNames() const;
    int PropertyCount() const;
    int CombinationCount() const;
    // index from 0
    TCombinedIdiotita Combination(int index) const { return {*m_owner, m_group, index}; }

private:
    friend class OverviewCombinations;
    TCombinedIdiotites(const OverviewCombinations &owner, int group)
        : m_owner(&owner), m_group(group) {}

    const OverviewCombinations *m_owner;
    int m_group;
};

class OverviewCombinations : public QObject
{
    Q_OBJECT

public:
    // Beyond this many combinations (or rows) the overview refuses to build and says
    // so, rather than exhausting memory.
    static constexpr qint64 MaxCombinations = 50'000'000;
    // Nor does it build when its rows, their member lists and its cells would take
    // more memory than this; the member lists alone grow as N * 2^(N - 1).
    static constexpr qint64 MaxBuildBytes = qint64(1) << 30;
    static constexpr int MinimumColumnCount = 202;

    // The manager and messages must outlive this object.
    OverviewCombinations(TEntityManager &manager, UserMessages &messages,
                         QObject *parent = nullptr);
    ~OverviewCombinations() override;

    // Building -------------------------------------------------------------------
    // Forgets all rows, state counts, separators, drop targets and the current cell.
    void ClearOverview();
    void AddPropertyStateCount(int count);
    // All rows from the state counts and the entity's properties, in the order
    // {1}, {2}, ..., {1,2}, {1,3}, ..., {1..N}.
    void BuildCombinations();
    // Covers the combinations that the entity state's property states name.
    void PlaceEntityState(TModEntityKatastasi *entityState);
    // The same for an entity state that was never placed (one just made), without
    // looking for a slot it could already have.
    void PlaceNewEntityState(TModEntityKatastasi *entityState);
    // Removes the covering of an entity state that is being removed from the entity;
    // contentChanged follows once the event that forgot it has been handled.
    void ForgetEntityState(const TModEntityKatastasi *entityState);
    // The same for many at once, in one pass over the placed states (a removal hands its
    // states over at once).
    void ForgetEntityStates(std::span<const TModEntityKatastasi *const> entityStates);
    // Builds the rows anew from the entity after an edit. When the edit only added
    // properties or states (no entity state uses them yet) or changed names and
    // ranges, every covering stays where it was and moves with its combination;
    // otherwise the overview is cleared, built and every entity state placed again.
    void RefreshFromEntity();
    // Makes a new entity state (colour by the entity-state colour rule) bound to the
    // states of the cell's combination and places it. The entity manager's
    // CurrentPicture becomes the file, as choosing a picture does. Returns nullptr
    // when the cell holds no combination or the entity has no entity states.
    TModEntityKatastasi *AssignIconToCombination(int column, int row, const QString &file);
    // A file reader's filling: every combination in reading order (row after row,
    // combination after combination) gets the file nextFile(row) returns, as
    // AssignIconToCombination(column, row, nextFile(row)) for each in turn would.
    // When the rows still follow from the entity and nothing is placed yet (as after
    // the reader's rebuild), each combination's property states and slot follow from
    // its place, so nothing is looked up. An exception from nextFile ends the filling,
    // the combinations before it keeping their entity states.
    void AssignIconsInReadingOrder(const std::function<QString(int row)> &nextFile);
    // A file reader's filling as an author's entity states: the i-th combination in
    // reading order carries pictures[combinationPictures[i]]. Combinations carrying the
    // entity's own picture (its IconFile, compared as the exact path, as the writers
    // tell pictures apart) stay uncovered; in each row the combinations of one picture
    // become entity states bound to sets of states (GroupRowByPicture), and every
    // entity state of a picture has the one colour drawn for it. CurrentPicture becomes
    // the last combination's picture. When the rows do not follow from the entity (its
    // property names repeat, so a state bound by name would cover rows beyond its own),
    // every combination gets its own entity state, as AssignIconsInReadingOrder gives.
    void AssignPicturesGrouped(const std::vector<QString> &pictures,
                               const std::vector<qint32> &combinationPictures);

    // Reading --------------------------------------------------------------------
    QList<TCombinedIdiotites> Groups() const;
    int GroupCount() const { return int(m_groups.size()); }
    TCombinedIdiotites Group(int row) const { return {*this, row - 1}; }
    qint64 TotalCombinations() const { return qint64(m_cover.size()); }
    // Combinations an entity state covers (a picture of their own); kept as the
    // coverings change, so reading it costs nothing.
    qint64 CoveredCombinations() const { return m_coveredCount; }
    // The first combination no entity state covers after the cell, in reading order
    // (row after row, combination after combination), wrapping round to the first
    // row; from the first combination when the cell is none. None when every
    // combination is covered.
    std::optional<OverviewCell> NextUncovered(std::optional<OverviewCell> after) const;
    // The combination of a cell, or none for the header, column 0 and empty cells.
    std::optional<TCombinedIdiotita> Combination(OverviewCell cell) const;
    const QList<int> &StateCounts() const { return m_stateCounts; }
    // Rows under which a separator is drawn: the last row of every size but the largest.
    const QList<int> &SectionStarts() const { return m_sectionStarts; }
    // Grid size: the header plus one row per group; at least 202 columns, else the
    // largest row's combinations + 2.
    int RowCount() const { return GroupCount() + 1; }
    int ColumnCount() const;
    // One line per coordinate: name, ", ", description, " (", state number, ")",
    // LF CR. A logical entity's descriptions are first refreshed from its properties.
    QString HintText(OverviewCell cell) const;

    // Selection ------------------------------------------------------------------
    // Only cells from column 1 and row 1 on can become current; returns false for
    // the others. A cell with a combination also becomes the current combination.
    bool SelectCell(OverviewCell cell);
    // The grid's current cell (which may be empty) and the combination last selected.
    std::optional<OverviewCell> CurrentCell() const { return m_currentCell; }
    std::optional<TCombinedIdiotita> CurrentCombination() const;
    // Selects the combination the pairs name (the last match when several do) and
    // emits highlighted; returns none and changes nothing without a match.
    std::optional<OverviewCell> HighlightStates(const StatePairs &pairs);

    // Drop targets ---------------------------------------------------------------
    // Highlights the cells of columns column .. column + count - 1 of the row that
    // hold a combination, replacing earlier highlights; DropCells lists them in
    // column order.
    void MarkDropTargets(OverviewCell cell, int count);
    void ClearDropTargets();
    const QList<OverviewCell> &DropCells() const { return m_dropCells; }

signals:
    // Rows or columns were added or removed.
    void structureChanged();
    // Coverings, drop targets or the current cell changed.
    void contentChanged();
    // HighlightStates selected this cell.
    void highlighted(OverviewCell cell);

private:
    friend class TCombinedIdiotita;
    friend class TCombinedIdiotites;

    struct PropertySnapshot
    {
        QString name;
        int number = 0;
        int stateCount = 0;
        QStringList descriptions;
        // What the row was built from, only compared with the entity's, never followed.
        const TModProperty *property = nullptr;
        std::vector<const TModPropertyState *> states;
    };
    // Where the properties and states of the last build are in the entity now
    // (Removed for those that are gone).
    static constexpr int Removed = -1;
    struct Moves
    {
        std::vector<int> positions;            // per old position
        std::vector<std::vector<int>> states; // per old position, per old state
    };
    struct GroupRecord
    {
        int firstMember = 0;
        int memberCount = 0;
        qint64 firstCell = 0;
        int cellCount = 0;
    };
    struct PlacedState
    {
        TModEntityKatastasi *state = nullptr;
        quint32 color = 0;
        qint32 cells = 0; // combinations this slot covers, for the covered count
        QString iconFile;
    };
    static constexpr qint32 NotCovered = -1;
    // The direct ways of placing take entity states of at most this many property states.
    static constexpr qsizetype MostDirectStates = 32;
    // Property states of every position, by state index.
    using PositionStates = std::vector<std::vector<TModPropertyState *>>;

    void releaseRows();
    void rebuildAndPlaceAll(const TModellerEntity *entity);
    // Each of the entity's entity states has its slot, and no other state has one.
    bool everyEntityStatePlaced(const TModellerEntity &entity);
    // The moves, or none when something of the last build moved backwards, an added
    // state is in use, something is gone while names are shared, or a forgotten state
    // may have hidden another.
    std::optional<Moves> movesSinceBuild(const TModellerEntity &entity) const;
    void moveCoverings(const Moves &moves, const std::vector<PropertySnapshot> &oldProperties,
                       const std::vector<int> &oldMembers, const std::vector<GroupRecord> &oldGroups,
                       const std::vector<qint32> &oldCover);
    // Says so and returns false when the rows would exceed MaxCombinations or take
    // more than MaxBuildBytes; otherwise reserves their memory. Nothing is allocated
    // before the whole size is known.
    bool fitsInMemory(int propertyCount);
    void snapshotProperties(int propertyCount);
    void tabulateBinomials(int propertyCount);
    qint64 binomial(int n, int k) const;
    void appendGroup(const std::vector<int> &members);
    void collectSectionStarts();
    int member(int group, int position) const;
    const PropertySnapshot &memberProperty(int group, int position) const;
    // State index (from 0) of each member of the group for combination index.
    std::vector<int> stateIndices(int group, int index) const;
    int combinationIndex(int group, std::span<const int> states) const;
    // Calls visit(index) for every combination whose state at each position is one
    // of that position's allowed states.
    template<typename Visit>
    void forEachCombination(int group, const std::vector<std::vector<int>> &allowed,
                            Visit visit) const;
    // The positions of the properties named like the property, or nullptr.
    const QList<int> *positionsNamedLike(const TModProperty &property) const;
    // Positions of the properties named like an owner of the states, ascending.
    std::vector<int> namedPositions(const QList<TModPropertyState *> &states) const;
    // The row whose members are these positions (ascending), found by counting
    // the rows before it rather than by searching.
    int groupOfMembers(std::span<const int> members) const;
    void coverMatchingStates(int group, const QList<TModPropertyState *> &states, qint32 slot);
    // The (property, state) pairs made for a combination of the row would place an
    // entity state on that combination only, as PlaceEntityState would find.
    bool bindsOnlyItsCell(int group, const std::vector<std::pair<int, int>> &cells) const;
    qint32 slotFor(TModEntityKatastasi *entityState);
    // Puts the slot on the cell (flat index into m_cover), keeping the covered count
    // and noting a covering it hides.
    void cover(qint64 cell, qint32 slot);
    // A slot for an entity state known to have none, indexed at the next look-up.
    qint32 newSlot(TModEntityKatastasi *entityState);
    // PlaceEntityState without telling; unplaced: the state has no slot yet.
    void placeEntityState(TModEntityKatastasi *entityState, bool unplaced);
    // The common case placed directly: distinct property names and one state of each
    // of the entity state's properties cover one cell, that of its states in the row
    // of its properties. Returns false, changing nothing, for any other entity state.
    bool coverOwnCombination(TModEntityKatastasi *entityState, bool unplaced);
    // contentChanged once the event that forgot states has been handled.
    void tellForgettingOnce();
    // Adds the placed states that a filling appended without indexing to m_slots.
    void indexPlacedStates();
    // Every live property state of the rows at its (position, index), or an empty table
    // when the rows do not follow from the entity or property names repeat.
    PropertyStateTable stateAddresses(const TModellerSimpleEntity &entity) const;
    // A full placing's common case without a look-up by name: the entity state's
    // property states all in the table and grouped by property cover the combinations
    // of their states in the row of their properties, as the general path would find.
    // Returns false, changing nothing, for any other entity state.
    bool coverByAddress(TModEntityKatastasi *entityState, const PropertyStateTable &table);
    // A new entity state for a chosen picture: it becomes the current picture, and
    // the colour is drawn by the entity-state colour rule.
    TModEntityKatastasi *newEntityState(TModellerSimpleEntity &entity, const QString &file);
    // The live property states of every position, or none when a position's property
    // is no longer the first of its name at that place in the entity or has fewer
    // states than its row counts.
    PositionStates statesByPosition(const TModellerSimpleEntity &entity) const;
    // Room for one entity state per combination in the entity, the placed states
    // and the property states' lists, so that the filling never grows them.
    void reserveOwnStates(TModellerSimpleEntity &entity, const PositionStates &states);
    void assignOwnStates(int group, TModellerSimpleEntity &entity, const PositionStates &states,
                         const std::function<QString(int row)> &nextFile);
    void assignGroupedStates(int group, TModellerSimpleEntity &entity,
                             const PositionStates &states, const std::vector<QString> &pictures,
                             const std::vector<qint32> &combinationPictures, qint32 ownPicture,
                             std::vector<std::optional<quint32>> &colors);
    const PlacedState *placedAt(int group, int index) const;
    bool coveredAt(qint64 cell) const;
    // The (row, column) of a flat index into m_cover.
    OverviewCell cellOf(qint64 cell) const;
    QString liveDescription(const PropertySnapshot &property, int stateIndex) const;
    bool holdsCombination(OverviewCell cell) const;

    TEntityManager &m_manager;
    UserMessages &m_messages;
    QList<int> m_stateCounts;
    QList<int> m_sectionStarts;
    std::vector<PropertySnapshot> m_properties;
    QHash<QString, QList<int>> m_positionsByName;
    struct OwnerPositions
    {
        bool looked = false;
        QString name;
        const QList<int> *positions = nullptr; // into m_positionsByName
    };
    mutable std::unordered_map<const TModProperty *, OwnerPositions> m_positionsByOwner;
    // Pascal's triangle up to the property count, row after row.
    std::vector<qint64> m_binomials;
    int m_binomialRows = 0;
    std::vector<int> m_members; // property positions of every group, group after group
    std::vector<GroupRecord> m_groups;
    int m_largestRow = 0; // combinations of the longest row
    std::vector<qint32> m_cover; // per combination: index into m_placed, or NotCovered
    qint64 m_coveredCount = 0;   // cells of m_cover whose slot holds a state
    std::vector<PlacedState> m_placed;
    std::unordered_map<const TModEntityKatastasi *, qint32> m_slots; // index into m_placed
    // m_placed[0 .. m_indexedSlots) are in m_slots; a filling leaves the rest to the
    // next look-up, since a load need not look anything up.
    size_t m_indexedSlots = 0;
    // A state was forgotten since the rows were built: one that it hid may show again.
    bool m_forgottenSinceBuild = false;
    // A covering was written over another live one since the rows were built.
    bool m_hiddenSinceBuild = false;
    // contentChanged is due for the states forgotten since the last event.
    bool m_forgettingTold = false;
    QList<OverviewCell> m_dropCells;
    std::optional<OverviewCell> m_currentCell;
    std::optional<OverviewCell> m_currentCombination;
};
