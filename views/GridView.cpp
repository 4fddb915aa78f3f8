/*
 * Keeps a custom-painted grid's geometry, scroll bars, keyboard cursor and accessible cells in
 * step. Resizes, new counts and scrolling to a cell run through syncScrollBars, which hands the
 * geometry's position to the bars and reads back what they accepted; movements of the bars come in
 * through scrollContentsBy. A navigation key becomes a target cell, which is held within the
 * grid's cells before it is stored, scrolled to and announced. Accessible cells are made on
 * demand, registered with Qt, and dropped when the counts change or the grid is destroyed.
 */
#include "views/GridView.h"

#include "views/GridAccessibility.h"
#include "views/GridPainting.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>

// The cursor starts at column 1 of the first row below the fixed ones, the lowest cell
// heldWithinCells can return.
GridView::GridView(const GridMetrics &metrics, QWidget *parent)
    : QAbstractScrollArea(parent), m_geometry(metrics), m_cursor(1, metrics.fixedRows)
{
    InstallGridAccessibility();
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    syncScrollBars();
}

GridView::~GridView()
{
    // The interfaces were made with a pointer to this grid, so they go before it does.
    forgetAccessibleCells();
}

void GridView::redraw()
{
    // The cells are drawn on the viewport; updating the scroll area itself would leave them
    // unpainted.
    viewport()->update();
}

void GridView::setGridSize(int columns, int rows)
{
    // Compared before setCounts overwrites the old counts.
    const bool changed = columns != m_geometry.columnCount() || rows != m_geometry.rowCount();
    m_geometry.setCounts(columns, rows);
    syncScrollBars();
    // A smaller grid may leave the cursor outside: with 10 rows left, a cursor on row 14 goes to
    // row 9.
    m_cursor = heldWithinCells(m_cursor);
    if (changed) {
        forgetAccessibleCells();
        QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
    }
    redraw();
}

void GridView::scrollCellIntoView(int column, int row)
{
    m_geometry.scrollIntoView(column, row);
    syncScrollBars();
    redraw();
}

std::optional<QPoint> GridView::cellAt(QPoint viewportPoint) const
{
    return m_geometry.cellAt(viewportPoint);
}

// ---- the keyboard cursor -------------------------------------------------------

void GridView::setCursorCell(QPoint cell)
{
    // A cell outside the grid is moved to the nearest one rather than refused. The scrolling below
    // happens even when the cursor stays, so a cursor scrolled out of view comes back.
    const QPoint held = heldWithinCells(cell);
    const bool moved = held != m_cursor;
    m_cursor = held;
    scrollCellIntoView(m_cursor.x(), m_cursor.y());
    if (moved)
        announceCursor();
}

QPoint GridView::heldWithinCells(QPoint cell) const
{
    const int firstRow = m_geometry.metrics().fixedRows;
    // The row is settled first because the last column depends on it. The inner std::max keeps the
    // upper bound from falling below the lower one, which std::clamp does not allow.
    const int row = std::clamp(cell.y(), firstRow, std::max(firstRow, m_geometry.rowCount() - 1));
    return {std::clamp(cell.x(), 1, std::max(1, lastCursorColumn(row))), row};
}

// The step may leave the grid, as Left from column 1 gives column 0; setCursorCell brings it back.
std::optional<QPoint> GridView::cursorStep(const QKeyEvent &event) const
{
    const QPoint cell = m_cursor;
    const bool control = event.modifiers() & Qt::ControlModifier;
    const int firstRow = m_geometry.metrics().fixedRows;
    const int lastRow = m_geometry.rowCount() - 1;
    const int page = m_geometry.wholeRowsInView();
    switch (event.key()) {
    case Qt::Key_Left: return cell - QPoint(1, 0);
    case Qt::Key_Right: return cell + QPoint(1, 0);
    case Qt::Key_Up: return cell - QPoint(0, 1);
    case Qt::Key_Down: return cell + QPoint(0, 1);
    case Qt::Key_PageUp: return cell - QPoint(0, page);
    case Qt::Key_PageDown: return cell + QPoint(0, page);
    case Qt::Key_Home: return QPoint(1, control ? firstRow : cell.y());
    case Qt::Key_End: {
        const int row = control ? lastRow : cell.y();
        return QPoint(lastCursorColumn(row), row);
    }
    default: return std::nullopt;
    }
}

void GridView::keyPressEvent(QKeyEvent *event)
{
    if (m_geometry.rowCount() <= m_geometry.metrics().fixedRows) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // A navigation key is used up even if the cursor cannot move, so the base class does not
    // scroll on it.
    if (const std::optional<QPoint> next = cursorStep(*event)) {
        setCursorCell(*next);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
        activateCell(m_cursor);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        confirmCell(m_cursor);
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void GridView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    announceCursor();
}

void GridView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    redraw();
}

void GridView::paintCursor(QPainter &painter)
{
    if (!hasFocus() || lastCursorColumn(m_cursor.y()) < 1)
        return;
    const std::optional<CellBox> box = m_geometry.cellBox(m_cursor.x(), m_cursor.y());
    if (!box)
        return;
    // The style's focus frame is faint in some styles (Fusion's is translucent), too
    // faint on a small coloured cell; an outline in the highlight colour carries it.
    const QRect cell = rectOf(*box);
    // The pen is 2 pixels wide and centred on its path, so the rectangle is drawn one pixel inside
    // the cell. The style below gets the painter back with its former pen and brush.
    painter.save();
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell.adjusted(1, 1, -1, -1));
    painter.restore();
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = cell;
    option.backgroundColor = palette().color(QPalette::Base);
    // The cursor is the keyboard's own, so it shows after a click too; styles such as
    // Fusion draw the frame only for a focus the keyboard moved.
    option.state |= QStyle::State_KeyboardFocusChange;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

// ---- accessibility -------------------------------------------------------------

int GridView::accessibleRowCount() const
{
    return std::max(0, m_geometry.rowCount() - m_geometry.metrics().fixedRows);
}

QRect GridView::cellScreenRect(QPoint cell) const
{
    const std::optional<CellBox> box = m_geometry.cellBox(cell.x(), cell.y());
    if (!box)
        return {};
    const QRect rect = rectOf(*box);
    // Cell boxes are in viewport coordinates, so the viewport does the mapping.
    return QRect(viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

void GridView::pressCell(QPoint cell)
{
    setCursorCell(cell);
    // A cell the cursor cannot take was moved to another one, which must not be activated in its
    // place.
    if (m_cursor == cell)
        activateCell(cell);
}

int GridView::tableIndex(QPoint cell) const
{
    // Counts the table's cells row by row from 0, column 0 included: with one fixed row and 5
    // columns, cell (2, 3) is (3 - 1) * 5 + 2 = 12.
    return (cell.y() - m_geometry.metrics().fixedRows) * accessibleColumnCount() + cell.x();
}

QAccessibleInterface *GridView::accessibleCell(int row, int column) const
{
    // Going through quint32 keeps a negative column's sign bits out of the row's half of the key.
    const quint64 key = (quint64(quint32(row)) << 32) | quint32(column);
    if (const auto found = m_accessibleCells.constFind(key); found != m_accessibleCells.cend())
        return QAccessible::accessibleInterface(*found);
    QAccessibleInterface *cell = NewGridCellAccessible(const_cast<GridView *>(this), row, column);
    m_accessibleCells.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

void GridView::forgetAccessibleCells()
{
    for (const QAccessible::Id id : std::as_const(m_accessibleCells))
        QAccessible::deleteAccessibleInterface(id);
    m_accessibleCells.clear();
}

void GridView::announceCursor()
{
    // Repainted before the tests, so the frame leaves the old cell even when nothing is announced.
    redraw();
    if (!hasFocus() || lastCursorColumn(m_cursor.y()) < 1)
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(tableIndex(m_cursor));
    QAccessible::updateAccessibility(&focus);
}

void GridView::announceCellChange(QPoint cell)
{
    const int child = tableIndex(cell);
    // The desktop's bridge reads a cell's selection from a selection event and its
    // mark from a change of its checked state.
    QAccessibleEvent selection(this, QAccessible::Selection);
    selection.setChild(child);
    QAccessible::updateAccessibility(&selection);
    if (accessibleCellsMarkable()) {
        QAccessible::State marked;
        // In a state change event a set flag means that this state changed, not that it is now on.
        marked.checked = true;
        QAccessibleStateChangeEvent state(this, marked);
        state.setChild(child);
        QAccessible::updateAccessibility(&state);
    }
    QAccessibleEvent name(this, QAccessible::NameChanged);
    name.setChild(child);
    QAccessible::updateAccessibility(&name);
}

// ---- painting and scrolling ----------------------------------------------------

void GridView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    paintGrid(painter);
    paintCursor(painter);
}

void GridView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    syncScrollBars();
}

void GridView::scrollContentsBy(int, int)
{
    // The vertical bar counts from the first row below the fixed ones: with one fixed row, value 0
    // is top row 1.
    m_geometry.setTopLeft(horizontalScrollBar()->value(),
                          verticalScrollBar()->value() + m_geometry.metrics().fixedRows);
    redraw();
}

void GridView::syncScrollBars()
{
    m_geometry.setViewport(viewport()->size());
    const int fixedRows = m_geometry.metrics().fixedRows;
    // Keep the geometry's position: setting a range may move a bar's value.
    const int left = m_geometry.leftCol();
    const int top = m_geometry.topRow();
    QScrollBar *horizontal = horizontalScrollBar();
    horizontal->setRange(0, m_geometry.maxLeftCol());
    horizontal->setPageStep(m_geometry.wholeColumnsInView());
    horizontal->setValue(left);
    QScrollBar *vertical = verticalScrollBar();
    vertical->setRange(0, m_geometry.maxTopRow() - fixedRows);
    vertical->setPageStep(m_geometry.wholeRowsInView());
    vertical->setValue(top - fixedRows);
    // The bars hold a value within their range, so the geometry takes over what they accepted.
    m_geometry.setTopLeft(horizontal->value(), vertical->value() + fixedRows);
}
