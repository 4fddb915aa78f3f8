#pragma once

#include <QPixmap>
#include <QWidget>

// A picture control of the wizard: draws its picture scaled into its rectangle.
// A picture that has a pressed look shows that look while the mouse button is held
// on it and reports the click when the button is released.
class WizardPicture : public QWidget
{
    Q_OBJECT

public:
    WizardPicture(const QString &name, const QPixmap &picture, QWidget *parent);

    void setPicture(const QPixmap &picture);
    // The picture brought to the front while the mouse button is down on this one.
    void setPressedLook(WizardPicture *pressed) { m_pressed = pressed; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_picture;
    WizardPicture *m_pressed = nullptr;
};
