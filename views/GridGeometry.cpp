/*
 * Converts between cells and viewport pixels from the metrics, the counts, the viewport size and
 * the scroll position. The setters all end in setTopLeft, which clamps the position, so the other
 * methods can rely on it being in range. The width of column 0 matters only while m_leftCol is 0;
 * after that the columns in view are equally wide. Column width and row height are divisors and
 * must not be zero.
 */
#include "views/GridGeometry.h"

#include <algorithm>

void GridGeometry::setCounts(int columns, int rows)
{
    m_columnCount = std::max(0, columns);
    m_rowCount = std::max(0, rows);
    // Applies the old position again, since smaller counts may have put it out of range.
    setTopLeft(m_leftCol, m_topRow);
}

void GridGeometry::setViewport(QSize size)
{
    m_viewport = size;
    setTopLeft(m_leftCol, m_topRow);
}

void GridGeometry::setTopLeft(int leftCol, int topRow)
{
    m_leftCol = clampedLeftCol(leftCol);
    m_topRow = clampedTopRow(topRow);
}

int GridGeometry::clampedLeftCol(int leftCol) const
{
    return std::clamp(leftCol, 0, maxLeftCol());
}

int GridGeometry::clampedTopRow(int topRow) const
{
    // std::clamp needs its lower bound not to exceed the upper one; maxTopRow never returns less
    // than fixedRows.
    return std::clamp(topRow, m_metrics.fixedRows, maxTopRow());
}

void GridGeometry::scrollIntoView(int column, int row)
{
    int left = m_leftCol;
    // With 4 whole columns in view from column 2, asking for column 7 gives 7 - 4 + 1 = 4, so
    // columns 4 to 7 show.
    if (column < left)
        left = column;
    else if (column >= left + wholeColumnsInView())
        left = column - wholeColumnsInView() + 1;
    int top = m_topRow;
    // Fixed rows are never scrolled, so they leave the top row alone.
    if (row >= m_metrics.fixedRows) {
        if (row < top)
            top = row;
        else if (row >= top + wholeRowsInView())
            top = row - wholeRowsInView() + 1;
    }
    setTopLeft(left, top);
}

int GridGeometry::columnWidth(int column) const
{
    return column == 0 ? m_metrics.firstColumnWidth : m_metrics.columnWidth;
}

int GridGeometry::maxLeftCol() const
{
    if (m_columnCount <= 1)
        return 0;
    const int fitting = m_viewport.width() / m_metrics.columnWidth;
    // Once scrolled, column 0 is gone, so only the common width counts. Position 0 needs the
    // separate test below: with widths 100 and 50 in 300 pixels, 5 columns take 300 and need no
    // scrolling, while 6 take 350 and give 1.
    const int left = std::max(1, m_columnCount - fitting);
    const int allWidth = m_metrics.firstColumnWidth + (m_columnCount - 1) * m_metrics.columnWidth;
    if (left == 1 && allWidth <= m_viewport.width())
        return 0;
    // In a viewport narrower than one column nothing fits, and left would equal the column count;
    // the cap keeps it on the last column.
    return std::min(left, m_columnCount - 1);
}

int GridGeometry::maxTopRow() const
{
    const int fixed = m_metrics.fixedRows;
    return std::max(fixed, m_rowCount - wholeRowsInView());
}

int GridGeometry::wholeColumnsInView() const
{
    return std::max(1, m_viewport.width() / m_metrics.columnWidth);
}

int GridGeometry::wholeRowsInView() const
{
    const int scrolledHeight = m_viewport.height() - m_metrics.fixedRows * m_metrics.rowHeight;
    return std::max(1, scrolledHeight / m_metrics.rowHeight);
}

int GridGeometry::columnLeft(int column) const
{
    if (m_leftCol == 0 && column > 0)
        return m_metrics.firstColumnWidth + (column - 1) * m_metrics.columnWidth;
    return (column - m_leftCol) * m_metrics.columnWidth;
}

int GridGeometry::rowTop(int row) const
{
    if (row < m_metrics.fixedRows)
        return row * m_metrics.rowHeight;
    // The top row lands right below the fixed rows: with 1 fixed row, m_topRow 5 and height 20,
    // row 6 starts at (1 + 6 - 5) * 20 = 40.
    return (m_metrics.fixedRows + row - m_topRow) * m_metrics.rowHeight;
}

std::optional<CellBox> GridGeometry::cellBox(int column, int row) const
{
    // Rows between the fixed rows and m_topRow are scrolled away and have no box.
    if (column < m_leftCol || column >= m_columnCount || row < 0 || row >= m_rowCount
        || (row >= m_metrics.fixedRows && row < m_topRow))
        return std::nullopt;
    const int left = columnLeft(column);
    const int top = rowTop(row);
    if (left >= m_viewport.width() || top >= m_viewport.height())
        return std::nullopt;
    return CellBox{left, top, left + columnWidth(column), top + m_metrics.rowHeight};
}

std::optional<QPoint> GridGeometry::cellAt(QPoint point) const
{
    if (point.x() < 0 || point.y() < 0 || point.x() >= m_viewport.width()
        || point.y() >= m_viewport.height())
        return std::nullopt;
    const int fixedHeight = m_metrics.fixedRows * m_metrics.rowHeight;
    // The inverse of rowTop: in the same example y = 45 gives 5 + (45 - 20) / 20 = 6.
    const int row = point.y() < fixedHeight
                        ? point.y() / m_metrics.rowHeight
                        : m_topRow + (point.y() - fixedHeight) / m_metrics.rowHeight;
    int column = 0;
    if (m_leftCol > 0)
        column = m_leftCol + point.x() / m_metrics.columnWidth;
    else if (point.x() >= m_metrics.firstColumnWidth)
        column = 1 + (point.x() - m_metrics.firstColumnWidth) / m_metrics.columnWidth;
    if (row >= m_rowCount || column >= m_columnCount)
        return std::nullopt;
    return QPoint(column, row);
}

int GridGeometry::lastColumnInView() const
{
    int column = m_leftCol;
    while (column + 1 < m_columnCount && columnLeft(column + 1) < m_viewport.width())
        ++column;
    // Without columns this gives -1, so a loop from m_leftCol runs zero times.
    return std::min(column, m_columnCount - 1);
}

QList<int> GridGeometry::rowsInView() const
{
    QList<int> rows;
    for (int row = 0; row < m_rowCount && rowTop(row) < m_viewport.height(); ++row) {
        // The first row scrolled away moves the counter to just before m_topRow, and the loop's
        // increment then lands on it: with 1 fixed row and m_topRow 5 the list runs 0, 5, 6.
        if (row < m_metrics.fixedRows || row >= m_topRow)
            rows << row;
        else
            row = m_topRow - 1;
    }
    return rows;
}
