#pragma once

#include <QDialog>
#include <QTimer>

// Form2, the credits: a borderless window over the wizard that closes itself after
// about six seconds (the tick that brings its count above 60).
class CreditsWindow : public QDialog
{
    Q_OBJECT

public:
    static constexpr int TickMs = 100;
    static constexpr int LastTick = 60;

    explicit CreditsWindow(QWidget *owner);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void tick();

    QTimer m_timer;
    int m_count = 0;
    QPixmap m_background;
};
