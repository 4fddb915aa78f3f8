/*
 * Holds one record per state of the entity's properties, with the grid's selection, marks and
 * thumbnails, apart from any widget. SyncWithEntity takes the row count from the entity,
 * RebuildCells fits the cells to it, and the selection is then pulled back inside. Between
 * rebuilds the entity may lose rows or states, so lookups go through property() and cellAt(),
 * which check against the entity as it is now. LinkEntityState turns the marks into bindings with
 * an entity state.
 */
#include "views/StatesGridCells.h"

#include "model/EntityManager.h"

#include <algorithm>

template<typename Visit>
void StatesGridCells::forEachCell(Visit visit)
{
    for (auto &row : m_cells)
        for (TSelCell &cell : row)
            visit(cell);
}

void StatesGridCells::SyncWithEntity()
{
    const TModellerEntity *entity = m_manager.Entity.get();
    m_rowCount = entity ? int(entity->Properties.size()) : 0;
    ClearMarks();
    RebuildCells();
}

void StatesGridCells::RebuildCells()
{
    const TModellerEntity *entity = m_manager.Entity.get();
    // The smaller count wins: a property removed since the last sync must not be indexed, and one
    // added since gets its row at the next SyncWithEntity.
    const int rows = entity ? std::min<int>(m_rowCount, int(entity->Properties.size())) : 0;
    m_cells.resize(size_t(rows));
    int mostStates = 0;
    for (int r = 0; r < rows; ++r) {
        const TModProperty &prop = *entity->Properties[size_t(r)];
        std::vector<TSelCell> &row = m_cells[size_t(r)];
        // Cells that remain keep their mark and thumbnail by position; only their State pointer is
        // written anew below.
        row.resize(prop.States.size());
        for (size_t j = 0; j < prop.States.size(); ++j)
            row[j].State = prop.States[j].get();
        mostStates = std::max(mostStates, int(prop.States.size()));
    }
    // Three states at most give 4 columns, the name included; no states at all still give 2.
    m_columnCount = std::max(2, 1 + mostStates);
    keepSelectionInside(rows);
}

// After states or properties were removed the selection may point past the end;
// the state commands index with it, so it moves onto the nearest existing cell.
void StatesGridCells::keepSelectionInside(int rows)
{
    if (rows == 0) {
        SelectedRow = CurrentRow = SelectedState = 0;
        CurrentCol = 1;
        return;
    }
    CurrentRow = std::clamp(CurrentRow, 0, rows - 1);
    SelectedRow = std::clamp(SelectedRow, 0, rows - 1);
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. With 3 states the column is held to 1..3 and the state to 0..2; with none they
    // become 1 and 0.
    CurrentCol = std::clamp(CurrentCol, 1, std::max(1, stateCount(CurrentRow)));
    SelectedState = std::clamp(SelectedState, 0, std::max(0, stateCount(SelectedRow) - 1));
}

void StatesGridCells::ClearMarks()
{
    forEachCell([](TSelCell &cell) { cell.Marked = false; });
}

bool StatesGridCells::HasMarks() const
{
    return std::any_of(m_cells.begin(), m_cells.end(), [](const auto &row) {
        return std::any_of(row.begin(), row.end(), [](const TSelCell &c) { return c.Marked; });
    });
}

void StatesGridCells::LinkEntityState(TModEntityKatastasi *entityState)
{
    UnlinkEntityState(entityState);
    forEachCell([entityState](TSelCell &cell) {
        if (cell.Marked)
            linkStates(entityState, cell.State);
    });
}

void StatesGridCells::UnlinkEntityState(TModEntityKatastasi *entityState)
{
    // Both sides, for every property state, also of rows added since the last sync.
    unlinkEntityState(entityState);
}

void StatesGridCells::ClearMarksAndThumbnails()
{
    forEachCell([](TSelCell &cell) {
        cell.Marked = false;
        cell.Thumbnail = nullptr;
    });
}

void StatesGridCells::ShowThumbnail(int row, int column, const EntityStateThumbnail *thumbnail)
{
    if (TSelCell *target = cellAt(column, row)) {
        target->Marked = true;
        target->Thumbnail = thumbnail;
    }
}

void StatesGridCells::ResetCells()
{
    m_cells.clear();
    SelectedRow = 0;
    SelectedState = 0;
    CurrentCol = 1;
    CurrentRow = 0;
}

bool StatesGridCells::SelectCell(int column, int row)
{
    if (!property(row))
        return false;
    // The row's state count is applied last, so column 5 in a row of 3 states becomes 3 (state 2),
    // while a row without states gives 0: then the focus cell and state stay, and only SelectedRow
    // moves.
    column = std::min(std::max(column, 1), stateCount(row));
    if (column >= 1) {
        CurrentCol = column;
        CurrentRow = row;
        SelectedState = column - 1;
        TSelCell *selected = cellAt(column, row);
        if (MarkMode && selected)
            selected->Marked = !selected->Marked;
    }
    SelectedRow = row;
    return true;
}

TSelCell *StatesGridCells::cellAt(int column, int row)
{
    if (row < 0 || row >= int(m_cells.size()) || column < 1
        || column > int(m_cells[size_t(row)].size()))
        return nullptr;
    // A cell whose state was deleted since the last rebuild is not handed out: its
    // state pointer would dangle.
    const TModProperty *prop = property(row);
    TSelCell &cell = m_cells[size_t(row)][size_t(column - 1)];
    if (!prop || column > int(prop->States.size())
        || prop->States[size_t(column - 1)].get() != cell.State)
        return nullptr;
    return &cell;
}

const TSelCell *StatesGridCells::cell(int column, int row) const
{
    return const_cast<StatesGridCells *>(this)->cellAt(column, row);
}

const TModProperty *StatesGridCells::property(int row) const
{
    const TModellerEntity *entity = m_manager.Entity.get();
    if (!entity || row < 0 || row >= m_rowCount || row >= int(entity->Properties.size()))
        return nullptr;
    return entity->Properties[size_t(row)].get();
}

int StatesGridCells::stateCount(int row) const
{
    const TModProperty *prop = property(row);
    return prop ? int(prop->States.size()) : 0;
}

const EntityStateThumbnail *StatesGridCells::liveThumbnail(const TSelCell &cell) const
{
    if (!cell.Thumbnail)
        return nullptr;
    // The stored pointer is only compared with the thumbnails the entity states own now, not
    // followed, so it may be stale. The cell's State is followed and must still exist, as it does
    // for a cell just got from cell().
    for (const TModEntityKatastasi *user : std::as_const(cell.State->EntityStates)) {
        if (user->Thumbnail.get() == cell.Thumbnail)
            return cell.Thumbnail;
    }
    return nullptr;
}
