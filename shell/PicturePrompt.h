#pragma once

#include <QLabel>

// The entity card's picture prompt: a label that acts as a button. A left click, or
// Space or Enter while it has the keyboard focus (reached by Tab), asks for a picture;
// assistive technology sees a button with a press action.
class PicturePrompt : public QLabel
{
    Q_OBJECT

public:
    explicit PicturePrompt(const QString &text, QWidget *parent = nullptr);

signals:
    void activated();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
