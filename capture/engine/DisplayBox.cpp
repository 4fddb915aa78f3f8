/*
 * Sets up a fixed-size box whose dark palette colour is painted behind it because auto-fill is
 * switched on.
 */
#include "capture/engine/DisplayBox.h"

#include <QPalette>

DisplayBox::DisplayBox(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture2"));
    setFixedSize(boxSize);
    move(designPosition);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(16, 0, 16));
    setPalette(background);
    setAutoFillBackground(true);
}
