/*
 * Shows a picture with one line of text over it and closes itself after a while. The constructor
 * centres the window and starts the timer, whose timeouts tick() counts until it accepts the
 * dialog.
 */
#include "capture/wizard/CreditsWindow.h"

#include "capture/wizard/WizardPictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

// 9690 × 7275 twips.
constexpr QSize WindowSize{646, 485};

} // namespace

CreditsWindow::CreditsWindow(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
    , m_background(WizardPictures::creditsBackground(WindowSize))
{
    setObjectName(QStringLiteral("Form2"));
    setModal(true);
    setFixedSize(WindowSize);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    m_timer.setInterval(TickMs);
    connect(&m_timer, &QTimer::timeout, this, &CreditsWindow::tick);
    // The time runs from construction, not from the moment the window is shown.
    m_timer.start();
}

void CreditsWindow::tick()
{
    ++m_count;
    // Ticks 1 to 60 keep the window open; the 61st closes it.
    if (m_count > LastTick) {
        m_count = 0;
        m_timer.stop();
        accept();
    }
}

void CreditsWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
    QFont font = painter.font();
    font.setPixelSize(26);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(217, 210, 202));
    // Of the 646 by 485 window this leaves 586 by 134 pixels, as int(485 * 0.6) is 291.
    painter.drawText(rect().adjusted(30, 60, -30, -int(height() * 0.6)),
                     Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("Hello, we are the developers of Vantroop Wizard"));
}
