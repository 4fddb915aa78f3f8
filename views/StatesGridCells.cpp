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
    const int rows = entity ? std::min<int>(m_rowCount, int(entity->Properties.size())) : 0;
    m_cells.resize(size_t(rows));
    int mostStates = 0;
    for (int r = 0; r < rows; ++r) {
        const TModProperty &prop = *entity->Properties[size_t(r)];
        std::vector<TSelCell> &row = m_cells[size_t(r)];
        row.resize(prop.States.size());
        for (size_t j = 0; j < prop.States.size(); ++j)
            row[j].State = prop.States[j].get();
        mostStates = std::max(mostStates, int(prop.States.size()));
    }
    m_columnCount = std::max(2, 1 + mostStates);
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
    forEachCell([entityState](TSelCell &cell) {
        if (cell.State->EntityStates.removeAll(entityState) > 0)
            entityState->PropertyStates.removeAll(cell.State);
    });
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
    return &m_cells[size_t(row)][size_t(column - 1)];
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
    for (const TModEntityKatastasi *user : std::as_const(cell.State->EntityStates)) {
        if (user->Thumbnail.get() == cell.Thumbnail)
            return cell.Thumbnail;
    }
    return nullptr;
}
