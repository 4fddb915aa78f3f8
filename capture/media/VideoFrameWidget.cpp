/*
 * Paints the current video frame and keeps the converted picture between paints. frameChanged and
 * repaintNow only mark that picture stale; paintEvent asks the source for a new one when it is
 * stale or the size in device pixels has changed.
 */
#include "capture/media/VideoFrameWidget.h"

#include <QPainter>

#include <utility>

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
    // The slot is emptied before the throw, so that a later failure can be kept in its turn.
    if (m_sourceFailure)
        std::rethrow_exception(std::exchange(m_sourceFailure, nullptr));
}

void VideoFrameWidget::paintEvent(QPaintEvent *)
{
    // Converted at the device pixels the widget covers, so that a high-density screen
    // (and a grab of it) gets the full detail.
    const qreal ratio = devicePixelRatioF();
    // A widget of 100 by 50 at a ratio of 1.5 asks for 150 by 75 pixels.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (!m_pictureValid || m_picture.size() != pixels) {
        try {
            m_picture = m_source(pixels);
            m_pictureValid = true;
        } catch (...) {
            // A null picture matches no visible size, so the next paint asks the source again.
            m_picture = QImage();
            if (!m_sourceFailure)
                m_sourceFailure = std::current_exception();
        }
        m_picture.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    if (m_picture.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(0, 0, m_picture);
}
