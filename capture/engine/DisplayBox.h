#pragma once

#include "capture/engine/DisplayBoxSize.h"

#include <QWidget>

// The small box in which the capture device shows each frame before it is copied;
// frames are pictures of this box's size. The wizard places it on its window.
class DisplayBox : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize boxSize = DisplayBoxSize;
    static constexpr QPoint designPosition{394, 19};

    explicit DisplayBox(QWidget *parent = nullptr);
};
