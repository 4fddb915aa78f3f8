#include "capture/media/VideoFrameWidget.h"

#include <QPainter>

VideoFrameWidget::VideoFrameWidget(QWidget *parent, FrameSource source)
    : QWidget(parent)
    , m_source(std::move(source))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VideoFrameWidget::frameChanged()
{
    m_pictureValid = false;
    update();
}

void VideoFrameWidget::repaintNow()
{
    m_pictureValid = false;
    repaint();
}

void VideoFrameWidget::paintEvent(QPaintEvent *)
{
    if (!m_pictureValid || m_picture.size() != size()) {
        m_picture = m_source(size());
        m_pictureValid = true;
    }
    QPainter painter(this);
    if (m_picture.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(0, 0, m_picture);
}
