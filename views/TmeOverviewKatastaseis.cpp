/*
 * Shows the combinations held by m_combinations and turns mouse, keyboard and drag events into
 * calls on it. The model answers by signals: structureChanged resizes the grid, contentChanged
 * redraws it and highlighted moves the keyboard cursor. Row 0 is the heading, so Group is asked
 * for rows from 1 on, and combinations begin in column 1. Drag moves mark target cells in the
 * model, and dropEvent pairs these with the files. Mouse moves leave their text in m_toolTip for
 * the tool-tip event that comes later.
 */
#include "views/TmeOverviewKatastaseis.h"

#include "views/CellLayouts.h"
#include "views/CellNames.h"
#include "views/GridPainting.h"

#include <QContextMenuEvent>
#include <QMimeData>
#include <QPainter>
#include <QToolTip>

namespace {

// Keeps the order of the URLs, since dropEvent pairs files with cells by position. URLs that are
// not local files are left out, and null data gives an empty list.
QStringList localFiles(const QMimeData *data)
{
    QStringList files;
    if (!data)
        return files;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

} // namespace

TmeOverviewKatastaseis::TmeOverviewKatastaseis(OverviewCombinations &combinations,
                                               QWidget *parent)
    : GridView({FirstColumnWidth, DefaultColWidth, DefaultRowHeight, 1}, parent)
    , m_combinations(combinations)
{
    setFont(gridFont());
    // Without tracking, Qt sends moves only while a button is down, and mouseMoveEvent would give
    // no hints.
    viewport()->setMouseTracking(true);
    viewport()->setAcceptDrops(true);
    m_menuEpiskopisi = m_menu.addAction(QStringLiteral("Επισκόπιση"));
    m_n22 = m_menu.addAction(QStringLiteral("Αλλαγή χρώματος"));
    m_n22->setEnabled(false);
    connect(&m_combinations, &OverviewCombinations::structureChanged, this,
            &TmeOverviewKatastaseis::structureChanged);
    connect(&m_combinations, &OverviewCombinations::contentChanged, this, &GridView::redraw);
    connect(&m_combinations, &OverviewCombinations::highlighted, this,
            &TmeOverviewKatastaseis::highlighted);
    // The signal tells only of later changes, so the size for the combinations already there is
    // set here.
    structureChanged();
}

void TmeOverviewKatastaseis::setHeaderTexts(const QString &column0, const QString &column1)
{
    m_header0 = column0;
    m_header1 = column1;
    redraw();
}

// Counts the columns for assistive technology once per change: rows with 4 and 9 combinations give
// 10, and a grid with no rows below the heading gives 1.
void TmeOverviewKatastaseis::structureChanged()
{
    m_accessibleColumns = 1;
    for (int row = 1; row < m_combinations.RowCount(); ++row)
        m_accessibleColumns =
            std::max(m_accessibleColumns, 1 + m_combinations.Group(row).CombinationCount());
    setGridSize(m_combinations.ColumnCount(), m_combinations.RowCount());
}

// Only moves the cursor and announces the cell; SelectCell is not called, since the notice comes
// from the model itself.
void TmeOverviewKatastaseis::highlighted(OverviewCell cell)
{
    setCursorCell({cell.column, cell.row});
    announceCellChange({cell.column, cell.row});
}

void TmeOverviewKatastaseis::selectCell(OverviewCell cell)
{
    if (!m_combinations.SelectCell(cell))
        return;
    setCursorCell({cell.column, cell.row});
    announceCellChange({cell.column, cell.row});
}

// ---- keyboard and assistive technology -----------------------------------------

int TmeOverviewKatastaseis::lastCursorColumn(int row) const
{
    // Combinations fill columns 1 to their count, so the count is also the last column. The
    // heading and rows out of range offer column 0 only.
    if (row < 1 || row >= m_combinations.RowCount())
        return 0;
    return m_combinations.Group(row).CombinationCount();
}

void TmeOverviewKatastaseis::confirmCell(QPoint cell)
{
    // An unset std::function would throw when called, so it is tested first and counts as no
    // picture.
    const QString picture = m_chosenPicture ? m_chosenPicture() : QString();
    const OverviewCell target{cell.x(), cell.y()};
    if (!picture.isEmpty() && m_combinations.Combination(target))
        emit iconDropped(target, picture);
}

QString TmeOverviewKatastaseis::accessibleCellName(QPoint cell) const
{
    if (cell.y() < 1 || cell.y() >= m_combinations.RowCount())
        return EmptyCellName();
    if (cell.x() == 0)
        return m_combinations.Group(cell.y()).PropertyNames().join(QStringLiteral(", "));
    const auto combination = m_combinations.Combination({cell.x(), cell.y()});
    return combination ? CombinationCellName(combination->Coordinates(), combination->IconFile())
                       : EmptyCellName();
}

std::optional<QPoint> TmeOverviewKatastaseis::accessibleSelectedCell() const
{
    const std::optional<OverviewCell> current = m_combinations.CurrentCell();
    if (!current)
        return std::nullopt;
    return QPoint(current->column, current->row);
}

// ---- painting ------------------------------------------------------------------

void TmeOverviewKatastaseis::paintGrid(QPainter &painter)
{
    PaintTheBox(painter, viewport()->size(), GradientTop, GradientBottom, GradientMiddle);
    painter.setFont(gridFont());
    for (int row : geometry().rowsInView()) {
        if (row == 0)
            paintHeader(painter);
        else
            paintRow(painter, row);
    }
}

void TmeOverviewKatastaseis::paintHeader(QPainter &painter)
{
    using namespace OverviewCellLayout;
    const GridGeometry &grid = geometry();
    painter.setPen(Qt::white);
    if (const std::optional<CellBox> cell = grid.cellBox(0, 0)) {
        const CellBox band = headerNameBox(*cell);
        fillBox(painter, band, colorOf(HeaderColor));
        drawElidedLine(painter, headerTextBox(band), m_header0, Qt::AlignLeft | Qt::AlignTop);
    }
    // The second heading starts at the first combination column in view: column 1 when leftCol is
    // 0, column 5 when it is 5.
    const std::optional<CellBox> first = grid.cellBox(std::max(1, grid.leftCol()), 0);
    if (!first)
        return;
    const CellBox band =
        headerBandBox(*first, grid.leftCol() > 0, FirstColumnWidth, viewport()->width());
    fillBox(painter, band, colorOf(HeaderColor));
    drawElidedLine(painter, headerTextBox(band), m_header1, Qt::AlignLeft | Qt::AlignTop);
}

void TmeOverviewKatastaseis::paintRow(QPainter &painter, int row)
{
    const GridGeometry &grid = geometry();
    // Keeps the last box found in the row, from which the separator is placed; a row with no box
    // in view gets no line.
    std::optional<CellBox> rowBox;
    for (int column = grid.leftCol(); column <= grid.lastColumnInView(); ++column) {
        const std::optional<CellBox> box = grid.cellBox(column, row);
        if (!box)
            continue;
        rowBox = box;
        if (column == 0) {
            painter.setPen(Qt::black);
            const QString names =
                m_combinations.Group(row).PropertyNames().join(QStringLiteral(", "));
            drawElidedLine(painter, *box, names, Qt::AlignCenter);
        } else if (const auto combination = m_combinations.Combination({column, row})) {
            paintCombination(painter, *combination, *box);
        }
    }
    // Drawn after the cells so that they cannot cover the line.
    if (rowBox && m_combinations.SectionStarts().contains(row))
        fillBox(painter, OverviewCellLayout::separatorBox(*rowBox, viewport()->width()),
                Qt::black);
}

void TmeOverviewKatastaseis::paintCombination(QPainter &painter,
                                              const TCombinedIdiotita &combination,
                                              const CellBox &box)
{
    using namespace OverviewCellLayout;
    const QColor silver = colorOf(Colors::Silver);
    drawRectangle(painter, shadowBox(box), silver, silver);
    // The fill goes by rank: a drop target is navy even when assigned, then comes the
    // combination's own colour, then white. The current cell's frame uses the same pen and brush,
    // so it changes with them during a drag.
    const bool target = combination.DropTarget();
    const QColor pen = target ? Qt::white : Qt::black;
    const QColor brush = target                  ? colorOf(Colors::Navy)
                         : combination.Assigned() ? colorOf(combination.Color())
                                                  : Qt::white;
    drawRectangle(painter, faceBox(box), pen, brush);
    if (m_combinations.CurrentCell() == combination.cell())
        drawRectangle(painter, currentFrameBox(box), pen, brush);
}

// ---- mouse, hint and menu ------------------------------------------------------

std::optional<OverviewCell> TmeOverviewKatastaseis::combinationCellAt(QPoint point) const
{
    // Leaves out the heading row but still returns cells of column 0, so a caller that wants
    // combinations must test the column itself.
    const std::optional<QPoint> cell = cellAt(point);
    if (!cell || cell->y() < 1)
        return std::nullopt;
    return OverviewCell{cell->x(), cell->y()};
}

void TmeOverviewKatastaseis::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (const auto cell = combinationCellAt(event->position().toPoint()))
        selectCell(*cell);
}

// The names over column 0 go to m_toolTip for Qt's tool tip, while a combination's hint goes out
// with the signal. As the signal is sent on each move, leaving a combination sends an empty hint
// with vShowHint off.
void TmeOverviewKatastaseis::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    const std::optional<OverviewCell> cell = combinationCellAt(point);
    QString hint;
    QString image;
    m_toolTip.clear();
    if (cell && cell->column == 0) {
        m_toolTip = m_combinations.Group(cell->row).PropertyNames().join(QStringLiteral(", "));
    } else if (const auto combination = cell ? m_combinations.Combination(*cell) : std::nullopt) {
        hint = m_combinations.HintText(*cell);
        image = combination->IconFile();
    }
    if (m_toolTip.isEmpty())
        QToolTip::hideText();
    emit OnOverviewMouseMove(hint, image, !hint.isEmpty(), false, point.x(), point.y());
}

bool TmeOverviewKatastaseis::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        // Uses the text left by the last mouse move; returning true ends the event here, so
        // GridView does not handle it too.
        if (m_toolTip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), m_toolTip,
                               viewport());
        return true;
    }
    return GridView::viewportEvent(event);
}

void TmeOverviewKatastaseis::contextMenuEvent(QContextMenuEvent *event)
{
    // Blocks until the menu closes; a choice arrives through the triggered signal of its action.
    m_menu.exec(event->globalPos());
}

// ---- drag and drop -------------------------------------------------------------

void TmeOverviewKatastaseis::dragEnterEvent(QDragEnterEvent *event)
{
    if (localFiles(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void TmeOverviewKatastaseis::dragMoveEvent(QDragMoveEvent *event)
{
    const QStringList files = localFiles(event->mimeData());
    if (files.isEmpty()) {
        event->ignore();
        return;
    }
    const auto cell = combinationCellAt(event->position().toPoint());
    // Over column 0, the heading or outside the cells the marks stay as they were, and a drop
    // there still uses them.
    if (cell && cell->column >= 1)
        m_combinations.MarkDropTargets(*cell, int(files.size()));
    event->acceptProposedAction();
}

void TmeOverviewKatastaseis::dragLeaveEvent(QDragLeaveEvent *)
{
    // Without this the navy highlights would stay after the drag went elsewhere.
    m_combinations.ClearDropTargets();
}

void TmeOverviewKatastaseis::dropEvent(QDropEvent *event)
{
    const QStringList files = localFiles(event->mimeData());
    // Takes the cells the model has marked, not the point of the drop. Pairing stops at the
    // shorter list: three files on two cells give two pairs, and the third file is left over.
    const QList<OverviewCell> targets = m_combinations.DropCells();
    const qsizetype pairs = std::min(files.size(), targets.size());
    for (qsizetype i = 0; i < pairs; ++i) {
        if (m_combinations.Combination(targets[i]))
            emit iconDropped(targets[i], files[i]);
    }
    // Qt sends no leave event after a drop, so the highlights are cleared here as well.
    m_combinations.ClearDropTargets();
    event->acceptProposedAction();
}
