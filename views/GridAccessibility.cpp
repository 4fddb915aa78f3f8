/*
 * Connects GridView to Qt's accessibility: gridFactory wraps a grid in a GridAccessible, and that
 * table asks the grid for its cell interfaces instead of creating them itself. A
 * GridCellAccessible stores just the grid and its position, and reads name, state and rectangle
 * from the grid at each query, so nothing here needs refreshing. Table rows leave out the grid's
 * fixed rows: gridCellOf adds them, and the hit test and the selection subtract them.
 * InstallGridAccessibility has to run before a grid is first asked for its interface, because Qt
 * keeps the interface it finds then.
 */
#include "views/GridAccessibility.h"

#include "views/GridView.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace {

// Table rows follow the grid's rows below its fixed rows.
QPoint gridCellOf(const GridView &grid, int row, int column)
{
    // The point holds the column in x and the row in y: with 1 fixed row, table row 0, column 2 is
    // the point (2, 1).
    return {column, row + grid.geometry().metrics().fixedRows};
}

// One table cell, which may outlive its grid or the row and column it was made for. Queries that
// need the grid's data test isValid first and otherwise return an empty answer.
class GridCellAccessible : public QAccessibleInterface,
                           public QAccessibleTableCellInterface,
                           public QAccessibleActionInterface
{
public:
    GridCellAccessible(GridView *grid, int row, int column)
        : m_grid(grid), m_row(row), m_column(column)
    {
    }

    bool isValid() const override
    {
        return m_grid && m_row < m_grid->accessibleRowCount()
               && m_column < m_grid->accessibleColumnCount();
    }
    // No QObject stands behind a painted cell; the way to the grid is through parent().
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    // Qt caches one interface per object, so this returns the same GridAccessible each time;
    // indexOfChild relies on that when it compares the parent with itself.
    QAccessibleInterface *parent() const override
    {
        return m_grid ? QAccessible::queryAccessibleInterface(m_grid) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !isValid())
            return {};
        return m_grid->accessibleCellName(cell());
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return isValid() ? m_grid->cellScreenRect(cell()) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.selectable = true;
        state.focusable = true;
        state.selected = m_grid->accessibleCellSelected(cell());
        // Both conditions are needed: the grid keeps a cursor cell while another widget has the
        // keyboard focus, and that cell must not be announced as focused.
        state.focused = m_grid->hasFocus() && m_grid->cursorCell() == cell();
        state.checkable = m_grid->accessibleCellsMarkable();
        // The mark is looked up only in grids whose cells can be marked.
        state.checked = state.checkable && m_grid->accessibleCellMarked(cell());
        // A cell with an empty screen rectangle is reported as invisible but stays valid and keeps
        // its name.
        state.invisible = rect().isEmpty();
        return state;
    }
    // The result travels as void *, so each cast to the exact base must happen here; a plain this
    // would point at the wrong part of an object with several bases.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    bool isSelected() const override { return isValid() && m_grid->accessibleCellSelected(cell()); }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        // Other action names, and a press on a cell that is no longer valid, are ignored.
        if (action == pressAction() && isValid())
            m_grid->pressCell(cell());
    }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        return action == pressAction() ? QStringList{QStringLiteral("Space")} : QStringList();
    }

private:
    // Dereferences the grid, so callers must have checked isValid first.
    QPoint cell() const { return gridCellOf(*m_grid, m_row, m_column); }

    // Turns null by itself when the grid is destroyed, which isValid, window and parent test for.
    QPointer<GridView> m_grid;
    int m_row;
    int m_column;
};

// The table itself. Its children are the cells counted row by row, and child and indexOfChild must
// keep to the same numbering: with 4 columns, index 6 is row 1, column 2, and 1 * 4 + 2 leads back
// to 6.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit GridAccessible(GridView *grid) : QAccessibleWidget(grid, QAccessible::Table) {}

    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface *child(int index) const override
    {
        const int columns = columnCount();
        // Returning on zero columns also protects the division below.
        if (index < 0 || columns == 0 || index >= childCount())
            return nullptr;
        return grid()->accessibleCell(index / columns, index % columns);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // The const_cast is needed because tableCellInterface is not a const method; the cell is
        // only read.
        const QAccessibleTableCellInterface *cell =
            child ? const_cast<QAccessibleInterface *>(child)->tableCellInterface() : nullptr;
        // Interfaces that are not table cells, and cells of another grid, have no index here.
        if (!cell || child->parent() != this)
            return -1;
        return cell->rowIndex() * columnCount() + cell->columnIndex();
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Assistive technology passes screen coordinates, while the geometry works in those of the
        // viewport.
        const QPoint point = grid()->viewport()->mapFromGlobal(QPoint(x, y));
        const std::optional<QPoint> cell = grid()->geometry().cellAt(point);
        const int fixedRows = grid()->geometry().metrics().fixedRows;
        // The geometry also finds cells in the fixed rows, which are not part of the table.
        if (!cell || cell->y() < fixedRows || cell->x() >= columnCount())
            return nullptr;
        return cellAt(cell->y() - fixedRows, cell->x());
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        return grid()->accessibleCell(row, column);
    }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        // The grid reports at most one selected cell, in grid rows. One in a fixed row gets a
        // negative table row, which cellAt rejects, so the list stays empty.
        const std::optional<QPoint> cell = grid()->accessibleSelectedCell();
        QAccessibleInterface *selected =
            cell ? cellAt(cell->y() - grid()->geometry().metrics().fixedRows, cell->x()) : nullptr;
        return selected ? QList<QAccessibleInterface *>{selected} : QList<QAccessibleInterface *>{};
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int row) const override
    {
        // A row is described by the name of its cell in column 0.
        return grid()->accessibleCellName(gridCellOf(*grid(), row, 0));
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return grid()->accessibleColumnCount(); }
    int rowCount() const override { return grid()->accessibleRowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The grid forgets its cell interfaces itself when its size changes.
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    // The static_cast holds because the constructor accepts nothing but a GridView.
    GridView *grid() const { return static_cast<GridView *>(widget()); }
};

QAccessibleInterface *gridFactory(const QString &className, QObject *object)
{
    // Qt calls the factory with the object's class name and then with those of its base classes,
    // so classes derived from GridView get here too. A null result lets Qt go on searching.
    if (className == QLatin1String("GridView")) {
        if (auto *grid = qobject_cast<GridView *>(object))
            return new GridAccessible(grid);
    }
    return nullptr;
}

} // namespace

void InstallGridAccessibility()
{
    // A local static is initialised once, so later calls do not run the lambda again.
    static const bool installed = [] {
        QAccessible::installFactory(gridFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

// The caller owns the new interface until it registers it with QAccessible.
QAccessibleInterface *NewGridCellAccessible(GridView *grid, int row, int column)
{
    return new GridCellAccessible(grid, row, column);
}
