#include "views/GridView.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

GridView::GridView(const GridMetrics &metrics, QWidget *parent)
    : QAbstractScrollArea(parent), m_geometry(metrics)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    syncScrollBars();
}

void GridView::redraw()
{
    viewport()->update();
}

void GridView::setGridSize(int columns, int rows)
{
    m_geometry.setCounts(columns, rows);
    syncScrollBars();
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

std::optional<QPoint> GridView::arrowStep(const QKeyEvent &event, QPoint cell)
{
    switch (event.key()) {
    case Qt::Key_Left: return cell - QPoint(1, 0);
    case Qt::Key_Right: return cell + QPoint(1, 0);
    case Qt::Key_Up: return cell - QPoint(0, 1);
    case Qt::Key_Down: return cell + QPoint(0, 1);
    default: return std::nullopt;
    }
}

void GridView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    paintGrid(painter);
}

void GridView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    syncScrollBars();
}

void GridView::scrollContentsBy(int, int)
{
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
    m_geometry.setTopLeft(horizontal->value(), vertical->value() + fixedRows);
}
