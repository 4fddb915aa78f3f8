#include "capture/wizard/PreviewPlayer.h"

#include "capture/media/MediaCommandInterpreter.h"
#include "capture/wizard/WizardControls.h"
#include "capture/wizard/WizardPicture.h"
#include "core/Rounding.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

PreviewPlayer::PreviewPlayer(WizardControls &controls, UserMessages &messages, QObject *parent)
    : QObject(parent)
    , m_controls(controls)
    , m_movie(MediaCommandInterpreter::processInstance(), messages)
{
    WizardControls &c = m_controls;
    connect(c.play_up, &WizardPicture::clicked, c.chameleonButton1, &QPushButton::click);
    connect(c.pause, &WizardPicture::clicked, c.chameleonButton5, &QPushButton::click);
    connect(c.stop_enabled, &WizardPicture::clicked, c.chameleonButton2, &QPushButton::click);
    connect(c.chameleonButton1, &QPushButton::clicked, this, &PreviewPlayer::play);
    connect(c.chameleonButton5, &QPushButton::clicked, this, &PreviewPlayer::pauseMovie);
    connect(c.chameleonButton2, &QPushButton::clicked, this, &PreviewPlayer::stop);
    connect(c.H, &QSlider::valueChanged, this, &PreviewPlayer::seekToSlider);
    connect(c.Timer1, &QTimer::timeout, this, &PreviewPlayer::tick);
}

qint32 PreviewPlayer::open(const QString &videoPath)
{
    m_movie.setFileName(videoPath);
    m_movie.openMovieWindow(m_controls.P->winId(), QStringLiteral("child"));
    m_movie.showMovie();
    placeInPreviewArea();
    m_movie.restartMovie();
    m_movie.stopMovie();
    const qint32 lengthMs = m_movie.getLengthInMS();
    // A file the device could not open has no position to show; the wizard refuses
    // it with its own message rather than the device's conversion errors.
    if (lengthMs > 0)
        showPosition();
    return lengthMs;
}

void PreviewPlayer::acceptLength()
{
    QSignalBlocker quiet(m_controls.H);
    m_controls.H->setMaximum(m_movie.getLengthInSec());
}

void PreviewPlayer::showAgain()
{
    m_movie.showMovie();
    placeInPreviewArea();
}

void PreviewPlayer::placeInPreviewArea()
{
    // The area's size in twips divided by 15 is its size in pixels.
    m_movie.sizeLocateMovie(0, 0, m_controls.P->width(), m_controls.P->height());
}

void PreviewPlayer::play()
{
    m_movie.playMovie();
    acceptLength();
    m_controls.Timer1->start();
    showPauseControl();
}

void PreviewPlayer::pauseMovie()
{
    m_movie.pauseMovie();
    stopFollowing();
}

void PreviewPlayer::stop()
{
    m_controls.Timer1->stop();
    rewind();
}

void PreviewPlayer::rewind()
{
    m_movie.restartMovie();
    m_movie.stopMovie();
    setSliderQuietly(0);
    showPlayControl();
    showPosition(true);
}

void PreviewPlayer::seekToSlider(int seconds)
{
    m_movie.setPositionTo(seconds);
    showPosition();
}

void PreviewPlayer::tick()
{
    // The timer lives only as long as the movie plays: a movie closed under it (by
    // "close all" of another part of the process) has no position to follow.
    if (m_movie.getLengthInMS() == 0) {
        stopFollowing();
        return;
    }
    setSliderQuietly(m_movie.getPositionInSec());
    showPosition();
    if (m_movie.getLengthInSec() != m_controls.H->value())
        return;
    // The end: the last second stays in view for a moment, then back to the start.
    MovieModule::timeOut(1);
    // Cancel, the close box, Back, Pause or Stop during that second ended the playing
    // already; the movie may be closed by now.
    if (!m_controls.Timer1->isActive())
        return;
    m_controls.Timer1->stop();
    rewind();
}

void PreviewPlayer::stopFollowing()
{
    m_controls.Timer1->stop();
    showPlayControl();
}

void PreviewPlayer::leavePage()
{
    if (m_controls.Timer1->isActive())
        pauseMovie();
}

void PreviewPlayer::close()
{
    stopFollowing();
    m_movie.closeMovie();
}

void PreviewPlayer::showPosition(bool atStart)
{
    const qint32 positionMs = m_movie.getPositionInMS();
    m_controls.Label12->setText(QString::number(qint64(roundHalfToEven(positionMs / 1000.0))));
    const QString position = atStart ? QStringLiteral("0:00") : m_movie.getFormatPosition();
    m_controls.Label13->setText(position + QStringLiteral(" / ") + m_movie.getFormatLength());
}

void PreviewPlayer::showPlayControl()
{
    m_controls.play_up->raise();
    m_controls.chameleonButton1->raise();
}

void PreviewPlayer::showPauseControl()
{
    m_controls.pause->raise();
    m_controls.chameleonButton5->raise();
}

void PreviewPlayer::setSliderQuietly(int seconds)
{
    QSignalBlocker quiet(m_controls.H);
    m_controls.H->setValue(seconds);
}
