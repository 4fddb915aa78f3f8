#pragma once

#include "capture/engine/FrameJpeg.h"

#include <QSemaphore>
#include <QThreadPool>

#include <exception>
#include <functional>
#include <mutex>

class QImage;

// Writes the captured pictures as JPEG files (SaveFrameJpeg, replacing) on threads of
// its own, so that the capture cycle goes on to the next frame while one is encoded.
// At most a few pictures wait to be written: write() blocks while they do, so memory
// stays bounded when the disk is slow.
// Thread contract: write() and waitUntilWritten() are called from one thread; the pool's
// threads only encode and write the pictures they were given.
class FrameWriter
{
public:
    // What writes one picture: SaveFrameJpeg's signature and meaning.
    using SaveFrame =
        std::function<bool(const QString &path, const QImage &picture, bool replace, int quality)>;

    explicit FrameWriter(SaveFrame saveFrame);
    // Waits for the pictures given. It cannot throw: a caller that must hear of a
    // failure calls waitUntilWritten first.
    ~FrameWriter();
    FrameWriter(const FrameWriter &) = delete;
    FrameWriter &operator=(const FrameWriter &) = delete;

    // A failed write is not reported, as with a write on the caller's thread. An
    // exception thrown while writing an earlier picture is thrown here, on the
    // caller's thread, instead of ending the program on the writer's; this picture is
    // then not written.
    void write(const QString &path, const QImage &picture, int quality);
    // Returns once every picture given is written (or failed); throws, once, the first
    // exception a write threw since it was last thrown.
    void waitUntilWritten();

private:
    void keepFailure(std::exception_ptr failure);
    void throwKeptFailure();

    const SaveFrame m_saveFrame;
    QThreadPool m_pool;
    QSemaphore m_room;
    std::mutex m_lock;
    std::exception_ptr m_failure; // guarded by m_lock
};
