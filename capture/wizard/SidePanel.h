#pragma once

#include <QColor>
#include <QWidget>

#include <array>

class QLabel;
class WizardPicture;

// A square step marker; its colour tells where the wizard stands.
class StepMarker : public QWidget
{
    Q_OBJECT

public:
    StepMarker(int index, const QColor &colour, QWidget *parent);

    QColor colour() const { return m_colour; }
    void setColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
};

// picWiz, the dark side panel: the five step labels with their markers, the
// "About..." link and the logo.
class SidePanel : public QWidget
{
    Q_OBJECT

public:
    static inline const QColor Green{0, 255, 0};
    static inline const QColor Grey{128, 128, 128};
    static inline const QColor Red{255, 0, 0};
    // Colour value 14275274 (blue D9, green D2, red CA).
    static inline const QColor LinkColour{0xCA, 0xD2, 0xD9};

    explicit SidePanel(QWidget *parent);

    // The previous page's marker turns red on the last page and grey otherwise; only
    // the current page's label is bold, its marker green.
    void ShowStepMarker(int previous, int current);
    // Centres "About..." once the language file has given its text.
    void centreAboutLink();
    // The mouse left "About..." for the panel, the logo or the strip below the panel.
    void restoreLinkColour() { setLinkColour(LinkColour); }

    StepMarker *marker(int page) const { return m_markers.at(page); }
    QLabel *stepLabel(int page) const { return m_labels.at(page); }

signals:
    void aboutClicked();
    void logoClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setLinkColour(const QColor &colour);

    std::array<QLabel *, 5> m_labels{};
    std::array<StepMarker *, 5> m_markers{};
    QLabel *m_about = nullptr;
    WizardPicture *m_logo = nullptr;
};
