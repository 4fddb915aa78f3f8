/*
 * Repaints the whole widget from its three stored colours at each paint event.
 */
#include "views/GradientBox.h"

#include "views/GridPainting.h"

#include <QPainter>

GradientBox::GradientBox(quint32 top, quint32 bottom, quint32 middle, QWidget *parent)
    : QWidget(parent), m_top(top), m_bottom(bottom), m_middle(middle)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // PaintTheBox fills every row, so Qt can skip erasing the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintTheBox(painter, size(), m_top, m_bottom, m_middle);
}
