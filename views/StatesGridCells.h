#pragma once

#include <vector>

class EntityStateThumbnail;
class TEntityManager;
class TModEntityKatastasi;
class TModProperty;
class TModPropertyState;

// The object behind one state cell of the property-states grid.
struct TSelCell
{
    // Marked for a new entity state, or showing a thumbnail.
    bool Marked = false;
    TModPropertyState *State = nullptr;
    // Owned by an entity state; drawn instead of the squares.
    const EntityStateThumbnail *Thumbnail = nullptr;
};

// The cells of the property-states grid and its selection, without a window: one
// row per property of the entity held by the manager, column 0 for the property's
// name, column j + 1 for its state j. The grid keeps no copy of the entity.
class StatesGridCells
{
public:
    explicit StatesGridCells(TEntityManager &manager) : m_manager(manager) {}

    int SelectedRow = 0;   // the property the state commands work on
    int SelectedState = 0; // its state (column - 1)
    int CurrentCol = 1;    // the cell with the focus frame
    int CurrentRow = 0;
    bool MarkMode = false; // while set, selecting a state cell toggles its mark

    int rowCount() const { return m_rowCount; }
    int columnCount() const { return m_columnCount; }

    // Row count := number of properties; ClearMarks; RebuildCells.
    void SyncWithEntity();
    // Gives every state of every row a cell (keeping existing marks), drops the
    // cells after a row's last state; columns := 1 + the most states (at least 2).
    void RebuildCells();
    void ClearMarks();
    bool HasMarks() const;
    // Binds the entity state to the property states of the marked cells, row by
    // row and column by column, after undoing its earlier binding.
    void LinkEntityState(TModEntityKatastasi *entityState);
    void UnlinkEntityState(TModEntityKatastasi *entityState);
    void ClearMarksAndThumbnails();
    // Marks the cell and gives it the thumbnail, when the cell has an object.
    void ShowThumbnail(int row, int column, const EntityStateThumbnail *thumbnail);
    // Frees all cells and resets the selection.
    void ResetCells();

    // The grid's select-cell rules: column 0 counts as column 1, the column is held
    // within the row's states, a marked cell toggles in MarkMode. Returns false for
    // a row without a property.
    bool SelectCell(int column, int row);

    // The cell's object, or nullptr.
    const TSelCell *cell(int column, int row) const;
    // The property of a grid row, or nullptr (no entity, or not a property row).
    const TModProperty *property(int row) const;
    int stateCount(int row) const;
    // The cell's thumbnail while an entity state that uses the cell's state still
    // owns it; a thumbnail whose entity state was removed is never handed out.
    const EntityStateThumbnail *liveThumbnail(const TSelCell &cell) const;

private:
    void keepSelectionInside(int rows);
    TSelCell *cellAt(int column, int row);
    template<typename Visit>
    void forEachCell(Visit visit);

    TEntityManager &m_manager;
    int m_rowCount = 0;
    int m_columnCount = 2;
    std::vector<std::vector<TSelCell>> m_cells; // [row][column - 1]
};
