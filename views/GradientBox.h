#pragma once

#include <QWidget>

// A paint box filled with the three-colour vertical gradient (PaintTheBox), behind
// the entity card and the toolbar. It takes no mouse input, so what lies on it works.
class GradientBox : public QWidget
{
    Q_OBJECT

public:
    GradientBox(quint32 top, quint32 bottom, quint32 middle, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    quint32 m_top;
    quint32 m_bottom;
    quint32 m_middle;
};
