/*
 * Paints the wizard's side panel and keeps its five step markers and labels in line with the
 * current page. Clicks on the link and the logo leave as signals, so the panel itself opens
 * nothing. Hovering is followed by an event filter on both children together with the panel's own
 * mouse moves, because the link must lose its red once the pointer is over something else.
 */
#include "capture/wizard/SidePanel.h"

#include "capture/wizard/WizardPicture.h"
#include "capture/wizard/WizardPictures.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace {

// 2175 × 3975 twips.
constexpr QSize PanelSize{145, 265};
constexpr int FirstStepTop = 26;
// The rows start at 26, 56, 86, 116 and 146. The dividing line follows at 26 + 150 - 4 = 172, just
// above the link at 178, so a change here also affects AboutTop.
constexpr int StepSpacing = 30;
constexpr int AboutTop = 178;
constexpr QRect LogoPlace{10, 208, 125, 44};

void setBold(QLabel *label, bool bold)
{
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
}

} // namespace

StepMarker::StepMarker(int index, const QColor &colour, QWidget *parent)
    : QWidget(parent)
    , m_colour(colour)
{
    setObjectName(QStringLiteral("shpSteps(%1)").arg(index));
}

void StepMarker::setColour(const QColor &colour)
{
    m_colour = colour;
    // Only queues a repaint; paintEvent then reads the new m_colour.
    update();
}

void StepMarker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(20, 20, 20), 1));
    painter.setBrush(m_colour);
    // The pen is centred on the outline, so the half-pixel inset puts the line on whole pixels and
    // keeps it inside the widget: a 12-pixel marker is drawn from 0.5 to 11.5.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
}

SidePanel::SidePanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picWiz"));
    resize(PanelSize);
    // Without tracking, Qt sends moves only while a button is held, and the link would stay red
    // after the pointer left it.
    setMouseTracking(true);
    // Matches page 0 being current; the last marker rests on red, the colour ShowStepMarker gives
    // it back.
    const std::array<QColor, 5> designColours{Green, Grey, Grey, Grey, Red};
    for (int page = 0; page < 5; ++page) {
        const int top = FirstStepTop + page * StepSpacing;
        m_markers[page] = new StepMarker(page, designColours[page], this);
        m_markers[page]->setGeometry(16, top + 3, 12, 12);
        m_labels[page] = new QLabel(this);
        m_labels[page]->setObjectName(QStringLiteral("lblSteps%1").arg(page));
        m_labels[page]->setGeometry(38, top, 100, 18);
        m_labels[page]->setStyleSheet(QStringLiteral("color: white;"));
    }
    setBold(m_labels[0], true);
    m_about = new QLabel(this);
    m_about->setObjectName(QStringLiteral("Label16"));
    m_about->setCursor(Qt::PointingHandCursor);
    m_about->setMouseTracking(true);
    m_about->installEventFilter(this);
    m_about->move(0, AboutTop);
    setLinkColour(LinkColour);
    m_logo = new WizardPicture(QStringLiteral("Image5"), WizardPictures::logo(LogoPlace.size()),
                               this);
    m_logo->setGeometry(LogoPlace);
    m_logo->setCursor(Qt::PointingHandCursor);
    m_logo->setMouseTracking(true);
    m_logo->installEventFilter(this);
    connect(m_logo, &WizardPicture::clicked, this, &SidePanel::logoClicked);
}

// The previous marker is reset before the current one is set, so equal arguments still end in
// green. Going from 3 to 4 turns marker 3 grey and marker 4 green; an index outside 0 to 4 touches
// no marker.
void SidePanel::ShowStepMarker(int previous, int current)
{
    if (previous >= 0 && previous < 5)
        m_markers[previous]->setColour(previous == 4 ? Red : Grey);
    for (QLabel *label : m_labels)
        setBold(label, false);
    if (current >= 0 && current < 5) {
        m_markers[current]->setColour(Green);
        setBold(m_labels[current], true);
    }
}

void SidePanel::centreAboutLink()
{
    m_about->adjustSize();
    // A link 61 wide in the 145-wide panel lands at x = 42.
    m_about->move((width() - m_about->width()) / 2, AboutTop);
}

void SidePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient shade(0, 0, width(), 0);
    shade.setColorAt(0, QColor(72, 72, 72));
    shade.setColorAt(1, QColor(52, 52, 52));
    painter.fillRect(rect(), shade);
    painter.setPen(QColor(96, 96, 96));
    const int lineTop = FirstStepTop + 5 * StepSpacing - 4;
    painter.drawLine(12, lineTop, width() - 12, lineTop);
    // The markers hang on a thin rail, like stations of a route.
    painter.setPen(QPen(QColor(110, 110, 110), 2));
    // x = 22 is the middle of a marker (16 + 6), and top + 9 its middle in height (3 + 6), so the
    // rail runs from 35 to 155. The markers are child widgets and cover it.
    painter.drawLine(22, FirstStepTop + 9, 22, FirstStepTop + 4 * StepSpacing + 9);
}

void SidePanel::mouseMoveEvent(QMouseEvent *event)
{
    // Moves over the link come here too once the label has passed them on.
    if (!m_about->geometry().contains(event->position().toPoint()))
        restoreLinkColour();
    QWidget::mouseMoveEvent(event);
}

bool SidePanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_about) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
            setLinkColour(Red);
        else if (event->type() == QEvent::MouseButtonRelease)
            emit aboutClicked();
    } else if (watched == m_logo && event->type() == QEvent::MouseMove) {
        restoreLinkColour();
    }
    // The base class returns false, so the label and the logo still receive the events watched
    // here.
    return QWidget::eventFilter(watched, event);
}

void SidePanel::setLinkColour(const QColor &colour)
{
    QPalette palette = m_about->palette();
    palette.setColor(QPalette::WindowText, colour);
    m_about->setPalette(palette);
    QFont font = m_about->font();
    font.setUnderline(true);
    m_about->setFont(font);
}
