#include "capture/engine/FrameWriter.h"

#include <QImage>
#include <QString>

#include <utility>

namespace {

// Two writers keep up with the cycle at the video's size; each waiting picture may be
// a whole decoded frame.
constexpr int writerThreads = 2;
constexpr int waitingPictures = 4;

} // namespace

FrameWriter::FrameWriter(SaveFrame saveFrame)
    : m_saveFrame(std::move(saveFrame))
    , m_room(waitingPictures)
{
    m_pool.setMaxThreadCount(writerThreads);
}

FrameWriter::~FrameWriter()
{
    m_pool.waitForDone();
}

void FrameWriter::write(const QString &path, const QImage &picture, int quality)
{
    throwKeptFailure();
    m_room.acquire();
    m_pool.start([this, path, picture, quality] {
        // An exception leaving a pool thread would end the program.
        try {
            m_saveFrame(path, picture, true, quality);
        } catch (...) {
            keepFailure(std::current_exception());
        }
        m_room.release();
    });
}

void FrameWriter::waitUntilWritten()
{
    m_pool.waitForDone();
    throwKeptFailure();
}

void FrameWriter::keepFailure(std::exception_ptr failure)
{
    const std::lock_guard<std::mutex> locked(m_lock);
    if (!m_failure)
        m_failure = std::move(failure);
}

void FrameWriter::throwKeptFailure()
{
    std::exception_ptr failure;
    {
        const std::lock_guard<std::mutex> locked(m_lock);
        failure = std::exchange(m_failure, nullptr);
    }
    if (failure)
        std::rethrow_exception(failure);
}
