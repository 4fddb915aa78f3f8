#pragma once

#include <QImage>

class QWidget;

// The box's client area as it is drawn, the capture device's video child included,
// at the box's size in device-independent pixels.
QImage CaptureWindowImage(QWidget &box);
