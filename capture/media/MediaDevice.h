#pragma once

#include "capture/media/FileStamp.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>

#include <memory>

class QWidget;
class VideoDecoder;
class VideoFrameWidget;

// One open media device: a decoded video, the window it draws in (a child of the
// window it was opened in, if any), its mode and its position.
//
// Thread contract: a device lives on the GUI thread and does everything there.
// Playing runs on the event loop: the position follows a monotonic clock, and a timer
// marks the window's frame out of date, which the window's paint decodes and converts
// at the window's size. Seeking and pausing only set the position; the frame is
// decoded when it is painted, at once for a pause that waits.
class MediaDevice : public QObject
{
    Q_OBJECT

public:
    MediaDevice(FileStamp file, std::unique_ptr<VideoDecoder> decoder, QWidget *parentWindow);
    ~MediaDevice() override;

    // The file as it was when its decoder was opened.
    const FileStamp &file() const { return m_file; }
    // Hands the decoder back when the device closes, for the next open of the file.
    std::unique_ptr<VideoDecoder> takeDecoder();

    qint64 lengthMs() const;
    qint64 positionMs() const;
    QString modeText() const;

    void play();
    void pause();
    void stop();
    void seek(qint64 milliseconds);

    bool hasWindow() const { return !m_window.isNull(); }
    void setWindowVisible(bool visible);
    // A width or height of 0 stands for the parent window's own size.
    void placeWindow(const QRect &geometry);
    // Paints the current frame before returning.
    void drawNow();
    // The size the video's frames show at, and the frame at the position as a picture
    // to keep at a size (null when none can be decoded there).
    QSize videoSize() const;
    QImage frameImageAt(const QSize &size);
    // The positions the device (or the next device on its decoder) is sought to next.
    void readAhead(const QList<qint64> &milliseconds);

private:
    enum class Mode { Stopped, Playing, Paused };

    void showFrameAtPosition();
    void followClock();
    QImage frameImage(const QSize &size);

    FileStamp m_file;
    std::unique_ptr<VideoDecoder> m_decoder;
    QPointer<VideoFrameWidget> m_window;
    Mode m_mode = Mode::Stopped;
    qint64 m_positionMs = 0;       // while playing: where the clock started
    QElapsedTimer m_playClock;
    QTimer m_playTimer;
};
