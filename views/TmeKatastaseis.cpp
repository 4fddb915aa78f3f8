/*
 * Joins the cell logic of m_cells to the scrolling and painting of GridView: an operation changes
 * m_cells first and then resizes or redraws the grid. A click or an activated cell goes through
 * selectCell, which lets m_cells decide and then moves the cursor and emits clicked. Painting runs
 * from paintGrid through paintCell to paintUsers and paintBand, and it also fills
 * m_decimalSeparator, which the range hint reads later. Column 0 holds the name, so column c
 * stands for state c - 1.
 */
#include "views/TmeKatastaseis.h"

#include "model/EntityManager.h"
#include "model/GeneralProcedures.h"
#include "views/CellLayouts.h"
#include "views/CellNames.h"
#include "views/GridPainting.h"
#include "views/Thumbnail.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

TmeKatastaseis::TmeKatastaseis(TEntityManager &manager, QWidget *parent)
    : GridView({DefaultColWidth, DefaultColWidth, DefaultRowHeight, 0}, parent)
    , m_manager(manager)
    , m_cells(manager)
{
    setFont(gridFont());
    syncGridSize();
}

// Follows the operations that may change the number of rows or columns; those that touch only
// marks, links or thumbnails call redraw instead.
void TmeKatastaseis::syncGridSize()
{
    setGridSize(m_cells.columnCount(), m_cells.rowCount());
}

void TmeKatastaseis::SyncWithEntity()
{
    m_cells.SyncWithEntity();
    syncGridSize();
}

void TmeKatastaseis::RebuildCells()
{
    m_cells.RebuildCells();
    syncGridSize();
}

void TmeKatastaseis::ClearMarks()
{
    m_cells.ClearMarks();
    redraw();
}

void TmeKatastaseis::LinkEntityState(TModEntityKatastasi *entityState)
{
    m_cells.LinkEntityState(entityState);
    redraw();
}

void TmeKatastaseis::UnlinkEntityState(TModEntityKatastasi *entityState)
{
    m_cells.UnlinkEntityState(entityState);
    redraw();
}

void TmeKatastaseis::ClearMarksAndThumbnails()
{
    m_cells.ClearMarksAndThumbnails();
    redraw();
}

void TmeKatastaseis::ShowThumbnail(int row, int column, const EntityStateThumbnail *thumbnail)
{
    m_cells.ShowThumbnail(row, column, thumbnail);
    redraw();
}

void TmeKatastaseis::ResetCells()
{
    m_cells.ResetCells();
    syncGridSize();
}

void TmeKatastaseis::setMarkMode(bool on)
{
    m_cells.MarkMode = on;
    viewport()->setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
    redraw();
}

// A refusal by m_cells leaves the cursor alone and sends no signal. The position is read back from
// CurrentCol and CurrentRow, so the cursor follows what m_cells holds and not what was passed in.
void TmeKatastaseis::selectCell(int column, int row)
{
    if (!m_cells.SelectCell(column, row))
        return;
    const QPoint selected(m_cells.CurrentCol, m_cells.CurrentRow);
    setCursorCell(selected);
    announceCellChange(selected);
    emit clicked();
}

// The cell is ignored, since the request concerns the marked states as a whole.
void TmeKatastaseis::confirmCell(QPoint)
{
    if (m_cells.MarkMode)
        emit assignmentRequested();
}

QString TmeKatastaseis::accessibleCellName(QPoint cell) const
{
    const TModProperty *property = m_cells.property(cell.y());
    // With three states, columns 0 to 3 have a name and column 4 counts as empty.
    if (!property || cell.x() > int(property->States.size()))
        return EmptyCellName();
    if (cell.x() == 0)
        return property->Name;
    // Asks for the separator afresh, since m_decimalSeparator is filled only by a paint and a name
    // may be wanted before one.
    return StateCellName(*property, cell.x() - 1, m_manager.DataTypes(), LocaleDecimalSeparator());
}

std::optional<QPoint> TmeKatastaseis::accessibleSelectedCell() const
{
    if (!m_cells.property(m_cells.SelectedRow))
        return std::nullopt;
    // SelectedState counts from 0, so state 0 lies in column 1.
    return QPoint(m_cells.SelectedState + 1, m_cells.SelectedRow);
}

bool TmeKatastaseis::accessibleCellMarked(QPoint cell) const
{
    const TSelCell *state = m_cells.cell(cell.x(), cell.y());
    return state && state->Marked;
}

// Repeats the measurement paintBand makes, with the same text box and separator and the grid's
// font; if one of them differed, the hint could appear for a range shown in full or be missing for
// a shortened one.
QString TmeKatastaseis::shortenedRangeHint(QPoint point) const
{
    const std::optional<QPoint> cell = cellAt(point);
    const std::optional<CellBox> box =
        cell ? geometry().cellBox(cell->x(), cell->y()) : std::nullopt;
    const TModProperty *property = cell ? m_cells.property(cell->y()) : nullptr;
    const TModDataTypes &types = m_manager.DataTypes();
    // Without a cell there is no box, so the first test ends the check before cell is
    // dereferenced. Discrete states show a name and eventual ones a bare band, so neither has a
    // range to spell out.
    if (!box || !property || cell->x() < 1 || !m_cells.cell(cell->x(), cell->y())
        || property->DataType == types.discrete() || property->DataType == types.eventual())
        return {};
    const TModPropertyState &state = *property->States[size_t(cell->x() - 1)];
    // The separator the cells were painted with, so the hint tells of what is shown.
    const RangeEnds shown = rangeEndsIn(QFontMetrics(gridFont()), StateCellLayout::textBox(*box),
                                        state.StartValue, state.EndValue, m_decimalSeparator);
    return shown.shortened ? FullRangeText(state.StartValue, state.EndValue, m_decimalSeparator)
                           : QString();
}

bool TmeKatastaseis::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QString hint = shortenedRangeHint(help->pos());
        // An empty hint also takes down a tip still showing from the cell the mouse has left.
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, viewport());
        return true;
    }
    return GridView::viewportEvent(event);
}

void TmeKatastaseis::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (const std::optional<QPoint> cell = cellAt(event->position().toPoint()))
        selectCell(cell->x(), cell->y());
}

void TmeKatastaseis::paintGrid(QPainter &painter)
{
    PaintTheBox(painter, viewport()->size(), GradientTop, GradientBottom, GradientMiddle);
    painter.setFont(gridFont());
    // Taken before the cells are painted, since paintBand formats the ranges with it.
    m_decimalSeparator = LocaleDecimalSeparator();
    const GridGeometry &grid = geometry();
    for (int row : grid.rowsInView()) {
        for (int column = grid.leftCol(); column <= grid.lastColumnInView(); ++column) {
            if (const std::optional<CellBox> box = grid.cellBox(column, row))
                paintCell(painter, column, row, *box);
        }
    }
}

// Paints from back to front: the box, the users, the outline of the current cell, the marking
// hatch and last the name or band. The outline must follow paintUsers, as a thumbnail fills the
// same picture box and would cover it.
void TmeKatastaseis::paintCell(QPainter &painter, int column, int row, const CellBox &box)
{
    using namespace StateCellLayout;
    const TModProperty *property = m_cells.property(row);
    if (!property || column > int(property->States.size()))
        return; // no row, or an empty cell: the gradient shows

    const quint32 background = row == m_cells.SelectedRow ? SelectedRowColor : OtherRowColor;
    if (column == 0)
        drawRectangle(painter, frameBox(box), colorOf(Colors::Silver), colorOf(NameCellColor));
    else
        drawRectangle(painter, frameBox(box), Qt::black, colorOf(background));

    const TSelCell *cell = m_cells.cell(column, row);
    if (cell)
        paintUsers(painter, *cell, box);
    if (column == m_cells.CurrentCol && row == m_cells.CurrentRow)
        drawOutline(painter, pictureBox(box), Qt::black, 3);
    if (m_cells.MarkMode && cell && cell->Marked)
        drawRectangle(painter, pictureBox(box), Qt::black,
                      QBrush(colorOf(BandColor), Qt::DiagCrossPattern));

    if (column == 0) {
        painter.setPen(Qt::black);
        drawWrappedText(painter, textBox(box), property->Name);
    } else {
        paintBand(painter, *property, column, box, background, cell != nullptr);
    }
}

// Draws one square per user or, when a thumbnail is there, the picture once in their place. The
// picture is drawn inside the loop, so a state without users shows none.
void TmeKatastaseis::paintUsers(QPainter &painter, const TSelCell &cell, const CellBox &box)
{
    using namespace StateCellLayout;
    const auto *thumbnail = dynamic_cast<const ThumbnailImage *>(m_cells.liveThumbnail(cell));
    const QList<TModEntityKatastasi *> &users = cell.State->EntityStates;
    for (qsizetype i = 0; i < users.size(); ++i) {
        // With a limit of 28, the 29th user (i = 28) brings the dots and ends the loop.
        if (i == MaxSquares) {
            painter.setPen(Qt::black);
            painter.drawText(rectOf(ellipsisBox(box)),
                             Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip,
                             QStringLiteral("..."));
            return;
        }
        if (thumbnail) {
            painter.drawImage(rectOf(pictureBox(box)), thumbnail->picture);
            return;
        }
        const QColor color = colorOf(users[i]->Color);
        drawRectangle(painter, squareBox(box, int(i)), color, color);
    }
}

// Needs a column from 1 to the number of states, which paintCell has checked. Discrete and
// eventual properties get a band in each state cell, others only where m_cells has a cell object.
void TmeKatastaseis::paintBand(QPainter &painter, const TModProperty &property, int column,
                               const CellBox &box, quint32 background, bool hasObject)
{
    using namespace StateCellLayout;
    const TModDataTypes &types = m_manager.DataTypes();
    const TModPropertyState &state = *property.States[size_t(column - 1)];
    const bool named = property.DataType == types.discrete();
    if (property.DataType != types.eventual() && !named && !hasObject)
        return;
    fillBox(painter, bandBox(box), colorOf(BandColor));
    // The text takes the row's background colour, so it looks cut out of the band.
    painter.setPen(colorOf(background));
    const CellBox text = textBox(box);
    if (named) {
        drawElidedLine(painter, text, state.Name, Qt::AlignHCenter | Qt::AlignTop);
    } else if (property.DataType != types.eventual()) {
        drawRangeEnds(painter, text,
                      rangeEndsIn(painter.fontMetrics(), text, state.StartValue, state.EndValue,
                                  m_decimalSeparator));
    }
}
