/*
 * Keeps a video's position and mode, and shows the matching frame in an optional child window.
 * While playing, the position is computed from a stored start and a running clock; the timer
 * merely asks for redraws and notices the end. The window calls back for its picture, and the
 * decoder is moved to the current position at that moment. Once takeDecoder has run, the device is
 * fit for nothing but destruction.
 */
#include "capture/media/MediaDevice.h"

#include "capture/media/VideoDecoder.h"
#include "capture/media/VideoFrameWidget.h"

#include <algorithm>

namespace {

// Often enough for smooth preview at the frame rates of the wizard's videos.
constexpr int playTickMs = 20;

} // namespace

MediaDevice::MediaDevice(FileStamp file, std::unique_ptr<VideoDecoder> decoder,
                         QWidget *parentWindow)
    : m_file(std::move(file))
    , m_decoder(std::move(decoder))
{
    if (parentWindow) {
        m_window = new VideoFrameWidget(parentWindow,
                                        [this](const QSize &size) { return frameImage(size); });
        // Starts at the decoded frame's size and hidden; play or a window command shows it.
        m_window->resize(m_decoder->frameSize());
        m_window->hide();
    }
    m_playTimer.setInterval(playTickMs);
    connect(&m_playTimer, &QTimer::timeout, this, &MediaDevice::followClock);
}

MediaDevice::~MediaDevice()
{
    // The window's callback holds this device's address, so the window must not outlive it.
    delete m_window.data();
}

std::unique_ptr<VideoDecoder> MediaDevice::takeDecoder()
{
    // The window paints from the decoder, so it goes first.
    delete m_window.data();
    return std::move(m_decoder);
}

qint64 MediaDevice::lengthMs() const
{
    return m_decoder->lengthMs();
}

qint64 MediaDevice::positionMs() const
{
    if (m_mode != Mode::Playing)
        return m_positionMs;
    // m_positionMs is where playback began: begun at 1000 and running for 250 ms gives 1250,
    // capped at the length.
    return std::min(lengthMs(), m_positionMs + m_playClock.elapsed());
}

QString MediaDevice::modeText() const
{
    switch (m_mode) {
    case Mode::Playing:
        return QStringLiteral("playing");
    case Mode::Paused:
        return QStringLiteral("paused");
    case Mode::Stopped:
        break;
    }
    return QStringLiteral("stopped");
}

void MediaDevice::play()
{
    if (m_mode == Mode::Playing)
        return;
    // Nothing is left to play at the end, so the window is not shown and no timer starts.
    if (m_positionMs >= lengthMs()) {
        m_mode = Mode::Stopped;
        return;
    }
    setWindowVisible(true);
    m_mode = Mode::Playing;
    m_playClock.start();
    m_playTimer.start();
}

void MediaDevice::pause()
{
    // Read before the mode changes, because positionMs stops counting the clock once the mode is
    // not Playing.
    m_positionMs = positionMs();
    m_playTimer.stop();
    m_mode = Mode::Paused;
    showFrameAtPosition();
}

void MediaDevice::stop()
{
    // The position reached is kept; stopping does not go back to the start.
    m_positionMs = positionMs();
    m_playTimer.stop();
    m_mode = Mode::Stopped;
    showFrameAtPosition();
}

void MediaDevice::seek(qint64 milliseconds)
{
    // Seeking ends playback; a paused device stays paused.
    if (m_mode == Mode::Playing)
        stop();
    m_positionMs = std::clamp<qint64>(milliseconds, 0, lengthMs());
    showFrameAtPosition();
}

void MediaDevice::followClock()
{
    // stop stores the capped position, so playback ends exactly at the length even when a tick
    // comes late.
    if (positionMs() >= lengthMs())
        stop();
    else
        showFrameAtPosition();
}

void MediaDevice::setWindowVisible(bool visible)
{
    if (m_window)
        m_window->setVisible(visible);
}

void MediaDevice::placeWindow(const QRect &geometry)
{
    if (!m_window)
        return;
    // An empty rectangle, with no width or no height, takes the parent's whole size but keeps its
    // own corner: 0 0 0 0 fills the parent.
    const QSize size = geometry.isEmpty() ? m_window->parentWidget()->size() : geometry.size();
    m_window->setGeometry(QRect(geometry.topLeft(), size));
}

void MediaDevice::drawNow()
{
    if (m_window)
        m_window->repaintNow();
}

void MediaDevice::showFrameAtPosition()
{
    if (m_window)
        m_window->frameChanged();
}

QImage MediaDevice::frameImage(const QSize &size)
{
    // The decoder may stand at another time, so it is moved first; a failed move gives a null
    // image.
    if (!m_decoder->moveTo(positionMs()))
        return QImage();
    return m_decoder->currentImage(size);
}

QSize MediaDevice::videoSize() const
{
    return m_decoder->shownSize();
}

void MediaDevice::readAhead(const QList<qint64> &milliseconds)
{
    m_decoder->readAhead(m_file, milliseconds);
}

QImage MediaDevice::frameImageAt(const QSize &size)
{
    if (!m_decoder->moveTo(positionMs()))
        return QImage();
    return m_decoder->frameImage(size);
}
