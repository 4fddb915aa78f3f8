#pragma once

#include <QImage>
#include <QWidget>

#include <exception>
#include <functional>

// The window a media device draws its video in, a child of the window it was opened
// in. It only paints: the device says when the frame changed, and the picture is
// asked for at paint time at the widget's own size, so that a frame positioned and
// re-placed several times before it is seen is converted once.
// An exception the source throws does not pass through Qt's painting, which it would
// leave in disorder: the widget paints black and repaintNow throws it, once the paint
// is over, to the command that draws.
class VideoFrameWidget : public QWidget
{
    Q_OBJECT

public:
    // Gives the current frame at a size in device pixels.
    using FrameSource = std::function<QImage(const QSize &pixels)>;

    VideoFrameWidget(QWidget *parent, FrameSource source);

    // The shown frame is out of date; repaints soon, or at once when asked. repaintNow
    // throws what the source threw in this paint or an earlier one since.
    void frameChanged();
    void repaintNow();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FrameSource m_source;
    QImage m_picture;
    bool m_pictureValid = false;
    std::exception_ptr m_sourceFailure; // the first since repaintNow last threw
};
