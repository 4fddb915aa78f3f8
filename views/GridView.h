#pragma once

#include "views/GridGeometry.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QAccessible>

#include <optional>

class QKeyEvent;
class QPainter;

// A custom-painted string grid: own cell geometry, scrolling by whole cells with
// the scroll bars (leftCol and topRow are the bar values), no frame. Subclasses
// paint the cells in view.
//
// The keyboard cursor is a cell of its own, drawn with the style's focus frame while
// the grid has the focus: the arrow keys, Home and End (of the row; with Ctrl of the
// grid) and the Page keys move it, Space activates its cell as a click does, Enter
// confirms it, Tab leaves the grid. Subclasses move it to the cell a click selects.
//
// Assistive technology sees the grid as a table whose rows are the grid's rows below
// the fixed ones and whose columns start at column 0 (GridAccessibility).
class GridView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    ~GridView() override;

    const GridGeometry &geometry() const { return m_geometry; }
    // Schedules a repaint of everything in view.
    void redraw();

    // The keyboard cursor's cell (column, row of the grid), held within the cells.
    QPoint cursorCell() const { return m_cursor; }
    void setCursorCell(QPoint cell);

    // What assistive technology reads, by grid cell.
    int accessibleRowCount() const;
    virtual int accessibleColumnCount() const = 0;
    virtual QString accessibleCellName(QPoint cell) const = 0;
    // The one selected cell, if any (grid cell); asked for directly, since the overview
    // has too many cells to ask each.
    virtual std::optional<QPoint> accessibleSelectedCell() const = 0;
    bool accessibleCellSelected(QPoint cell) const { return accessibleSelectedCell() == cell; }
    // Cells that can be marked (the grid's marking mode) and whether this one is.
    virtual bool accessibleCellsMarkable() const { return false; }
    virtual bool accessibleCellMarked(QPoint) const { return false; }
    // The cell's box on the screen (empty while it is scrolled out of view).
    QRect cellScreenRect(QPoint cell) const;
    // A screen reader's press: the cell activated as Space does.
    void pressCell(QPoint cell);
    // The interface of a table cell (row and column of the table), made once.
    QAccessibleInterface *accessibleCell(int row, int column) const;

protected:
    GridView(const GridMetrics &metrics, QWidget *parent);

    void setGridSize(int columns, int rows);
    void scrollCellIntoView(int column, int row);
    // The cell under a viewport point, or none.
    std::optional<QPoint> cellAt(QPoint viewportPoint) const;

    // The last column of the row the cursor may reach (cells start at column 1); 0
    // when the row has none.
    virtual int lastCursorColumn(int row) const = 0;
    // Space on the cursor's cell, and a screen reader's press.
    virtual void activateCell(QPoint cell) = 0;
    // Enter on the cursor's cell.
    virtual void confirmCell(QPoint) {}
    // Tells assistive technology that the cell's state or name changed.
    void announceCellChange(QPoint cell);

    virtual void paintGrid(QPainter &painter) = 0;

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void syncScrollBars();
    // The cell a navigation key moves the cursor to, or none for other keys.
    std::optional<QPoint> cursorStep(const QKeyEvent &event) const;
    QPoint heldWithinCells(QPoint cell) const;
    void paintCursor(QPainter &painter);
    int tableIndex(QPoint cell) const;
    void announceCursor();
    void forgetAccessibleCells();

    GridGeometry m_geometry;
    QPoint m_cursor{1, 0};
    // Table cell (row << 32 | column) -> its registered interface.
    mutable QHash<quint64, QAccessible::Id> m_accessibleCells;
};
