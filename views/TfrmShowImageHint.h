#pragma once

#include <QLabel>
#include <QPolygon>
#include <QTimer>
#include <QWidget>

// The balloon that shows a combination's states and picture next to the mouse.
// Frameless and on top; its outline is a balloon whose tip sits at the point it was
// placed for. It closes itself after 10 seconds or when the mouse moves over it.
class TfrmShowImageHint : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ClientWidth = 294;
    static constexpr int ClientHeight = 141;
    static constexpr int CloseAfterMs = 10000;
    // The most of a combination's text the hint shows (it has room for far less);
    // laying out a long text without blanks costs time in its length.
    static constexpr qsizetype ShownHintChars = 1000;

    explicit TfrmShowImageHint(QWidget *parent = nullptr);

    // The outline (70, H), (85, H - 30), (W, H - 30), (W, 0), (0, 0), (0, H - 30),
    // (55, H - 30) of a window with client size W x H.
    static QPolygon balloonOutline(QSize client);

    // Puts the balloon's tip at the screen point, shows the text and (when the file
    // exists) the picture, and shows the window.
    void showFor(QPoint point, const QString &imageFile, const QString &text);

    QLabel *ImageWorkingIcon() { return &m_image; }
    QLabel *Label1() { return &m_text; }
    QLabel *Label2() { return &m_empty; }
    QTimer *Timer1() { return &m_closeTimer; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void setPicture(const QString &imageFile);

    QLabel m_empty;
    QLabel m_image;
    QLabel m_text;
    QTimer m_closeTimer;
};
