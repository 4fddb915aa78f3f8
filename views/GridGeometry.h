#pragma once

#include "views/CellBox.h"

#include <QList>
#include <QPoint>
#include <QSize>

#include <optional>

// Sizes of a grid: column 0 may differ in width from the others; the first
// fixedRows rows stay at the top while the others scroll.
struct GridMetrics
{
    int firstColumnWidth = 0;
    int columnWidth = 0;
    int rowHeight = 0;
    int fixedRows = 0;
};

// Where the cells of a string grid lie in its viewport. The grid scrolls by whole
// cells: leftCol is the column drawn at the left edge (column 0 scrolls away too),
// topRow the first scrolled row drawn below the fixed rows. Cells touch each other;
// the views draw their own frames.
class GridGeometry
{
public:
    explicit GridGeometry(const GridMetrics &metrics) : m_metrics(metrics) {}

    const GridMetrics &metrics() const { return m_metrics; }
    int columnCount() const { return m_columnCount; }
    int rowCount() const { return m_rowCount; }
    int leftCol() const { return m_leftCol; }
    int topRow() const { return m_topRow; }
    QSize viewport() const { return m_viewport; }

    // Each setter keeps leftCol and topRow within their ranges.
    void setCounts(int columns, int rows);
    void setViewport(QSize size);
    void setTopLeft(int leftCol, int topRow);
    // The smallest scroll that shows the cell whole (or at the left/top edge).
    void scrollIntoView(int column, int row);

    int columnWidth(int column) const;
    // Largest leftCol and topRow: the last column/row then ends inside the viewport.
    int maxLeftCol() const;
    int maxTopRow() const;
    // Whole columns and rows the viewport shows (at least 1): the scroll page steps.
    int wholeColumnsInView() const;
    int wholeRowsInView() const;

    // The cell's box in the viewport, or none when it is scrolled away or lies
    // beyond the viewport's right or bottom edge.
    std::optional<CellBox> cellBox(int column, int row) const;
    // The cell (column, row) under a viewport point, or none.
    std::optional<QPoint> cellAt(QPoint point) const;
    // Last column with a box in view (a partly visible one included); columns
    // leftCol .. lastColumnInView are in view (none when the grid has no columns).
    int lastColumnInView() const;
    // The fixed rows, then the scrolled rows in view, in drawing order.
    QList<int> rowsInView() const;

private:
    int columnLeft(int column) const;
    int rowTop(int row) const;
    int clampedLeftCol(int leftCol) const;
    int clampedTopRow(int topRow) const;

    GridMetrics m_metrics;
    int m_columnCount = 0;
    int m_rowCount = 0;
    int m_leftCol = 0;
    int m_topRow = 0;
    QSize m_viewport;
};
