#pragma once

#include <QSemaphore>
#include <QThreadPool>

class QImage;
class QString;

// Writes the captured pictures as JPEG files (SaveFrameJpeg, replacing) on threads of
// its own, so that the capture cycle goes on to the next frame while one is encoded.
// At most a few pictures wait to be written: write() blocks while they do, so memory
// stays bounded when the disk is slow.
// Thread contract: write() and waitUntilWritten() are called from one thread; the pool's
// threads only encode and write the pictures they were given.
class FrameWriter
{
public:
    FrameWriter();
    ~FrameWriter();
    FrameWriter(const FrameWriter &) = delete;
    FrameWriter &operator=(const FrameWriter &) = delete;

    // A failed write is not reported, as with a write on the caller's thread.
    void write(const QString &path, const QImage &picture, int quality);
    // Returns once every picture given is written (or failed).
    void waitUntilWritten();

private:
    QThreadPool m_pool;
    QSemaphore m_room;
};
