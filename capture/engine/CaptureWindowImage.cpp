#include "capture/engine/CaptureWindowImage.h"

#include <QPixmap>
#include <QWidget>

QImage CaptureWindowImage(QWidget &box)
{
    const QRect clientArea = box.contentsRect();
    const QImage picture = box.grab(clientArea).toImage();
    // On a high-density screen the grab holds more pixels than the box is wide.
    if (picture.size() == clientArea.size())
        return picture;
    return picture.scaled(clientArea.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
