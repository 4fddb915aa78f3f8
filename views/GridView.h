#pragma once

#include "views/GridGeometry.h"

#include <QAbstractScrollArea>

class QKeyEvent;
class QPainter;

// A custom-painted string grid: own cell geometry, scrolling by whole cells with
// the scroll bars (leftCol and topRow are the bar values), no frame. Subclasses
// paint the cells in view.
class GridView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    const GridGeometry &geometry() const { return m_geometry; }
    // Schedules a repaint of everything in view.
    void redraw();

protected:
    GridView(const GridMetrics &metrics, QWidget *parent);

    void setGridSize(int columns, int rows);
    void scrollCellIntoView(int column, int row);
    // The cell under a viewport point, or none.
    std::optional<QPoint> cellAt(QPoint viewportPoint) const;
    // The neighbour (column, row) of a cell that an arrow key moves to, or none
    // for other keys; the caller holds it within its cells.
    static std::optional<QPoint> arrowStep(const QKeyEvent &event, QPoint cell);

    virtual void paintGrid(QPainter &painter) = 0;

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void syncScrollBars();

    GridGeometry m_geometry;
};
