#pragma once

#include "capture/media/FileStamp.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <limits>
#include <memory>
#include <set>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;
class FrameReadAhead;

// Decodes the video stream of one file with FFmpeg and hands out the frame that is
// on screen at a given time: the frame whose time span covers it, found by seeking to
// the key frame before the time and decoding forward, never the key frame itself.
// A later time in the same group of pictures continues decoding without a seek.
// Files whose key frames lie far apart decode on several of FFmpeg's threads, and
// frames that nothing refers to are dropped undecoded when they can never be on screen
// at the time asked for, or lie beyond it (those are decoded again should a later time
// fall on one).
// Told the times it will be asked next, it decodes them ahead with FrameReadAhead.
// Not thread-safe; used from one thread at a time.
class VideoDecoder
{
public:
    // Null, with the reason in error, when FFmpeg cannot read a video stream from it.
    // The decoder uses at most mostThreads of FFmpeg's threads.
    static std::unique_ptr<VideoDecoder> open(const QString &path, QString &error,
                                              int mostThreads = std::numeric_limits<int>::max());
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder &) = delete;
    VideoDecoder &operator=(const VideoDecoder &) = delete;

    qint64 lengthMs() const { return m_lengthMs; }
    QSize frameSize() const;

    // Makes the frame shown at the time (clamped to the video) the current frame;
    // false when no frame could be decoded there.
    bool moveTo(qint64 milliseconds);
    // The times moveTo will be asked next, in this order, of the file as stamped when
    // this decoder opened it: their frames are decoded ahead on other threads, each
    // group of pictures by a decoder of its own. A moveTo to another time, or another
    // list (an empty one too), ends the read-ahead. An exception met while decoding a
    // frame ahead is thrown by the moveTo that asks for that frame.
    void readAhead(const FileStamp &file, const QList<qint64> &milliseconds);
    // Whether the current frame is one the read-ahead decoded, not this decoder; what
    // tells a check of the read-ahead that the frames did come from it.
    bool currentFrameIsReadAhead() const { return m_hasCurrent && m_currentFromReadAhead; }
    // The size the frames show at: the decoded size with the pixels' aspect applied.
    QSize shownSize() const;

    // The current frame scaled to the size; null before the first successful moveTo.
    // Fast enough for playing; see frameImage for a frame to keep.
    QImage currentImage(const QSize &size);
    // The current frame as a picture to keep: scaled from the decoded frame by area
    // averaging when it shrinks and bicubic otherwise. Null before the first
    // successful moveTo.
    QImage frameImage(const QSize &size);

private:
    // Its workers hand out the frames of their own decoders.
    friend class FrameReadAhead;

    VideoDecoder();
    bool openFile(const QString &path, QString &error);
    bool openCodec(int mostThreads, QString &error);
    qint64 toStreamTime(qint64 milliseconds) const;
    qint64 frameTime(const AVFrame *frame) const;
    bool isInCurrentGroup(qint64 target) const;
    bool seekTo(qint64 target);
    // False when FFmpeg cannot seek there; otherwise decodes the first frames after it.
    bool seekAndDecode(qint64 seekTime);
    QImage scaledImage(const QSize &size, int scalerFlags);
    bool decodeInto(AVFrame *frame);
    void giveTimeFromDecodingOrder(AVFrame *frame);
    void sendPacket();
    void advanceTo(qint64 target);
    // Whether a frame dropped while reading ahead lies between the current frame and
    // the target; forgets the dropped times that can no longer matter.
    bool droppedFrameIsDue(qint64 target);
    // The times in runs that one decoder reads in order: ascending, one group of
    // pictures each, a repeated time left out.
    QList<QList<qint64>> readAheadRuns(const QList<qint64> &milliseconds) const;
    // Whether the current frame is the read-ahead's frame of the time, taken now or
    // before; ends the read-ahead when it has none for the time.
    bool showsReadAheadFrame(qint64 milliseconds);
    struct FormatCloser { void operator()(AVFormatContext *context) const; };
    struct CodecFreer { void operator()(AVCodecContext *context) const; };
    struct FrameFreer { void operator()(AVFrame *frame) const; };
    struct PacketFreer { void operator()(AVPacket *packet) const; };
    struct ScalerFreer { void operator()(SwsContext *scaler) const; };

    std::unique_ptr<AVFormatContext, FormatCloser> m_format;
    std::unique_ptr<AVCodecContext, CodecFreer> m_codec;
    std::unique_ptr<AVPacket, PacketFreer> m_packet;
    // The frame on screen and the one decoded after it: the current frame's span
    // ends where the next one starts.
    std::unique_ptr<AVFrame, FrameFreer> m_current;
    std::unique_ptr<AVFrame, FrameFreer> m_next;
    std::unique_ptr<SwsContext, ScalerFreer> m_scaler;
    int m_streamIndex = -1;
    qint64 m_startTime = 0; // stream time of the video's beginning
    qint64 m_target = 0;    // stream time the decoder is moving to
    // The latest presentation time among the packets sent in full since the last seek;
    // none right after it.
    qint64 m_latestFullTime = std::numeric_limits<qint64>::min();
    // The times of packets read beyond the target and sent to be dropped unless other
    // frames refer to them, while no frame of that time has come out.
    std::set<qint64> m_droppableAhead;
    qint64 m_lengthMs = 0;
    // One frame's time at the stream's frame rate; 0 when the stream tells none.
    qint64 m_frameDuration = 0;
    // The time and duration of the frame decoded last since the last seek; the time is
    // FFmpeg's "no time" right after a seek.
    qint64 m_previousFrameTime = std::numeric_limits<qint64>::min();
    qint64 m_previousFrameDuration = 0;
    bool m_hasCurrent = false;
    bool m_hasNext = false;
    bool m_draining = false; // the file is read to its end; the decoder gives what it holds
    // The current frame came from the read-ahead, for the time given; the decoder's own
    // position is elsewhere, so the next time it decodes itself starts with a seek.
    bool m_currentFromReadAhead = false;
    qint64 m_readAheadTimeMs = 0;
    // Last, so that its workers stop before anything else goes.
    std::unique_ptr<FrameReadAhead> m_readAhead;
};
