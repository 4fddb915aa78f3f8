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
    // Converted at the device pixels the widget covers, so that a high-density screen
    // (and a grab of it) gets the full detail.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (!m_pictureValid || m_picture.size() != pixels) {
        m_picture = m_source(pixels);
        m_picture.setDevicePixelRatio(ratio);
        m_pictureValid = true;
    }
    QPainter painter(this);
    if (m_picture.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(0, 0, m_picture);
}
