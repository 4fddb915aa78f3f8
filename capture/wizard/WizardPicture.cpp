/*
 * Paints a pixmap stretched over the widget and turns a left press and release inside it into a
 * click, with a second WizardPicture shown in front meanwhile.
 */
#include "capture/wizard/WizardPicture.h"

#include <QMouseEvent>
#include <QPainter>

WizardPicture::WizardPicture(const QString &name, const QPixmap &picture, QWidget *parent)
    : QWidget(parent)
    , m_picture(picture)
{
    setObjectName(name);
}

void WizardPicture::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void WizardPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_picture);
}

void WizardPicture::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_pressed) {
        m_pressed->setGeometry(geometry());
        m_pressed->show();
        m_pressed->raise();
    }
}

void WizardPicture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The release comes to the picture that took the press, even with the pressed
    // look in front of it.
    if (m_pressed)
        m_pressed->hide();
    // Comes before clicked is emitted, so a slot that raises another picture in the same place has
    // the last word on which one is seen.
    raise();
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}
