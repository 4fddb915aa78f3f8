#include "capture/engine/FrameWriter.h"

#include "capture/engine/FrameJpeg.h"

#include <QImage>
#include <QString>

namespace {

// Two writers keep up with the cycle at the video's size; each waiting picture may be
// a whole decoded frame.
constexpr int writerThreads = 2;
constexpr int waitingPictures = 4;

} // namespace

FrameWriter::FrameWriter()
    : m_room(waitingPictures)
{
    m_pool.setMaxThreadCount(writerThreads);
}

FrameWriter::~FrameWriter()
{
    waitUntilWritten();
}

void FrameWriter::write(const QString &path, const QImage &picture, int quality)
{
    m_room.acquire();
    m_pool.start([this, path, picture, quality] {
        SaveFrameJpeg(path, picture, true, quality);
        m_room.release();
    });
}

void FrameWriter::waitUntilWritten()
{
    m_pool.waitForDone();
}
