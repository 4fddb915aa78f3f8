#pragma once

#include "views/GridView.h"
#include "views/StatesGridCells.h"

class TModPropertyState;
class TModProperty;

// The property-states grid: one row per property of the entity, its name in
// column 0 and one cell per state after it. A state cell shows its range (or name)
// in a band, a square for every entity state that uses it (28 at most, then "..."),
// or a thumbnail; a range too long for its band is shown with fewer digits, the full
// range in the cell's hint. Clicks select a state; in marking mode they toggle marks. By
// keyboard Space does what a click does on the cursor's cell, and Enter in marking
// mode asks for the assignment of the marked states (assignmentRequested).
// The cell logic lives in StatesGridCells; this widget paints and forwards.
class TmeKatastaseis : public GridView
{
    Q_OBJECT

public:
    static constexpr int DefaultColWidth = 61;
    static constexpr int DefaultRowHeight = 66;
    static constexpr quint32 GradientTop = 0xB6A08B;
    static constexpr quint32 GradientMiddle = 0xFFFFFF;
    static constexpr quint32 GradientBottom = 0xEFCCCC;
    static constexpr quint32 SelectedRowColor = 0xEAFFFF;
    static constexpr quint32 OtherRowColor = 0xFFFFFF;
    static constexpr quint32 NameCellColor = 0xDDDDDD;
    static constexpr quint32 BandColor = 0x944B03; // also the marking hatch

    explicit TmeKatastaseis(TEntityManager &manager, QWidget *parent = nullptr);

    const StatesGridCells &cells() const { return m_cells; }
    int SelectedRow() const { return m_cells.SelectedRow; }
    int SelectedState() const { return m_cells.SelectedState; }

    // The operations of the grid; each redraws.
    void SyncWithEntity();
    void RebuildCells();
    void ClearMarks();
    bool HasMarks() const { return m_cells.HasMarks(); }
    void LinkEntityState(TModEntityKatastasi *entityState);
    void UnlinkEntityState(TModEntityKatastasi *entityState);
    void ClearMarksAndThumbnails();
    void ShowThumbnail(int row, int column, const EntityStateThumbnail *thumbnail);
    void ResetCells();

    // Marking mode; the grid shows the hand cursor while it is on.
    void setMarkMode(bool on);
    bool markMode() const { return m_cells.MarkMode; }

    // Selects a cell as a click does, then emits clicked.
    void selectCell(int column, int row);

    int accessibleColumnCount() const override { return m_cells.columnCount(); }
    QString accessibleCellName(QPoint cell) const override;
    std::optional<QPoint> accessibleSelectedCell() const override;
    bool accessibleCellsMarkable() const override { return m_cells.MarkMode; }
    bool accessibleCellMarked(QPoint cell) const override;
    // The full range of the state cell under the viewport point when its band shows
    // the range with fewer digits (the cell's hint), else an empty text.
    QString shortenedRangeHint(QPoint point) const;

signals:
    void clicked();
    // Enter in marking mode: the marked states are to get the chosen picture.
    void assignmentRequested();

protected:
    void paintGrid(QPainter &painter) override;
    bool viewportEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    int lastCursorColumn(int row) const override { return m_cells.stateCount(row); }
    void activateCell(QPoint cell) override { selectCell(cell.x(), cell.y()); }
    void confirmCell(QPoint cell) override;

private:
    // Sizes the scrollable grid to the cell counts and redraws.
    void syncGridSize();
    void paintCell(QPainter &painter, int column, int row, const CellBox &box);
    void paintUsers(QPainter &painter, const TSelCell &cell, const CellBox &box);
    void paintBand(QPainter &painter, const TModProperty &property, int column, const CellBox &box,
                   quint32 background, bool hasObject);

    TEntityManager &m_manager;
    StatesGridCells m_cells;
    QString m_decimalSeparator; // the user's, taken once per paint
};
