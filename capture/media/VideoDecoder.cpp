#include "capture/media/VideoDecoder.h"

#include "capture/media/FrameReadAhead.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

#include <QFile>
#include <QThread>

#include <algorithm>
#include <mutex>

namespace {

constexpr AVRational millisecondBase{1, 1000};

QString ffmpegError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

// Frames in the stream's index per key frame among them; 1 when the index lists key
// frames only or nothing at all.
int framesPerKeyFrame(AVStream *stream)
{
    const int entries = avformat_index_get_entries_count(stream);
    int keyFrames = 0;
    for (int entry = 0; entry < entries; ++entry)
        if (avformat_index_get_entry(stream, entry)->flags & AVINDEX_KEYFRAME)
            ++keyFrames;
    return keyFrames > 0 ? entries / keyFrames : 1;
}

// Frame threads keep a frame per thread in flight, which every seek flushes and has to
// fill again before the first picture comes out. They pay off only when the runs
// decoded after a seek (half a key-frame interval on average) are long against that
// pipeline, as in H.264 files with key frames seconds apart; short groups of pictures
// decode fastest on one thread.
int decodingThreads(AVStream *stream)
{
    constexpr int framesPerThread = 8;
    constexpr int mostThreads = 16; // FFmpeg warns above this
    const int wanted = framesPerKeyFrame(stream) / framesPerThread;
    return std::clamp(wanted, 1, std::min(QThread::idealThreadCount(), mostThreads));
}

// Decoded frames waiting for the capture at most, whatever their size.
constexpr std::size_t readAheadBytes = 128 << 20;

} // namespace

void VideoDecoder::FormatCloser::operator()(AVFormatContext *context) const
{
    avformat_close_input(&context);
}

void VideoDecoder::CodecFreer::operator()(AVCodecContext *context) const
{
    avcodec_free_context(&context);
}

void VideoDecoder::FrameFreer::operator()(AVFrame *frame) const
{
    av_frame_free(&frame);
}

void VideoDecoder::PacketFreer::operator()(AVPacket *packet) const
{
    av_packet_free(&packet);
}

void VideoDecoder::ScalerFreer::operator()(SwsContext *scaler) const
{
    sws_freeContext(scaler);
}

std::unique_ptr<VideoDecoder> VideoDecoder::open(const QString &path, QString &error,
                                                 int mostThreads)
{
    // Failures come back as results; FFmpeg's warnings about odd files would only
    // clutter the host's console. The level is process-wide, so it is set once.
    static std::once_flag quietLog;
    std::call_once(quietLog, [] { av_log_set_level(AV_LOG_ERROR); });
    std::unique_ptr<VideoDecoder> decoder(new VideoDecoder);
    if (!decoder->openFile(path, error) || !decoder->openCodec(mostThreads, error))
        return nullptr;
    return decoder;
}

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::openFile(const QString &path, QString &error)
{
    AVFormatContext *context = nullptr;
    const QByteArray encodedPath = QFile::encodeName(path);
    if (const int result = avformat_open_input(&context, encodedPath.constData(), nullptr, nullptr);
        result < 0) {
        error = ffmpegError(result);
        return false;
    }
    m_format.reset(context);
    if (const int result = avformat_find_stream_info(context, nullptr); result < 0) {
        error = ffmpegError(result);
        return false;
    }
    return true;
}

bool VideoDecoder::openCodec(int mostThreads, QString &error)
{
    const AVCodec *codec = nullptr;
    m_streamIndex = av_find_best_stream(m_format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (m_streamIndex < 0 || !codec) {
        error = QStringLiteral("no video stream");
        return false;
    }
    AVStream *stream = m_format->streams[m_streamIndex];
    m_codec.reset(avcodec_alloc_context3(codec));
    m_packet.reset(av_packet_alloc());
    m_current.reset(av_frame_alloc());
    m_next.reset(av_frame_alloc());
    if (!m_codec || !m_packet || !m_current || !m_next) {
        error = ffmpegError(AVERROR(ENOMEM));
        return false;
    }
    int result = avcodec_parameters_to_context(m_codec.get(), stream->codecpar);
    m_codec->thread_count = std::clamp(decodingThreads(stream), 1, mostThreads);
    if (result >= 0)
        result = avcodec_open2(m_codec.get(), codec, nullptr);
    if (result < 0) {
        error = ffmpegError(result);
        return false;
    }
    m_startTime = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    const AVRational frameRate = av_guess_frame_rate(m_format.get(), stream, nullptr);
    m_frameDuration =
        frameRate.num > 0 && frameRate.den > 0 ? av_rescale_q(1, av_inv_q(frameRate), stream->time_base) : 0;
    // Floored: a broken header's negative duration would leave moveTo no time to clamp to.
    m_lengthMs = std::max<qint64>(
        0, stream->duration != AV_NOPTS_VALUE
               ? av_rescale_q(stream->duration, stream->time_base, millisecondBase)
               : m_format->duration / (AV_TIME_BASE / 1000));
    return true;
}

QSize VideoDecoder::frameSize() const
{
    return QSize(m_codec->width, m_codec->height);
}

qint64 VideoDecoder::toStreamTime(qint64 milliseconds) const
{
    // Rounded down, so that a time just before a frame's start still shows the frame
    // before it.
    return m_startTime
           + av_rescale_q_rnd(milliseconds, millisecondBase,
                              m_format->streams[m_streamIndex]->time_base, AV_ROUND_DOWN);
}

qint64 VideoDecoder::frameTime(const AVFrame *frame) const
{
    return frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp
                                                          : frame->pts;
}

bool VideoDecoder::isInCurrentGroup(qint64 target) const
{
    if (!m_hasCurrent || m_currentFromReadAhead || frameTime(m_current.get()) > target)
        return false;
    AVStream *stream = m_format->streams[m_streamIndex];
    const AVIndexEntry *keyFrame =
        avformat_index_get_entry_from_timestamp(stream, target, AVSEEK_FLAG_BACKWARD);
    return keyFrame && keyFrame->timestamp <= frameTime(m_current.get());
}

// MPEG program streams stamp only the first frame that starts in a pack, so with small
// frames some come out without a time. Such a frame is shown after the one before it
// in decoding order: it gets that frame's time plus that frame's duration, instead of
// passing for a frame at or before every target.
void VideoDecoder::giveTimeFromDecodingOrder(AVFrame *frame)
{
    if (frameTime(frame) == AV_NOPTS_VALUE && m_previousFrameTime != AV_NOPTS_VALUE)
        frame->best_effort_timestamp = m_previousFrameTime + m_previousFrameDuration;
    m_previousFrameTime = frameTime(frame);
    m_previousFrameDuration = frame->pkt_duration > 0 ? frame->pkt_duration : m_frameDuration;
}

bool VideoDecoder::decodeInto(AVFrame *frame)
{
    for (;;) {
        const int received = avcodec_receive_frame(m_codec.get(), frame);
        if (received == 0) {
            giveTimeFromDecodingOrder(frame);
            m_droppableAhead.erase(frameTime(frame));
            return true;
        }
        if (received != AVERROR(EAGAIN) || m_draining)
            return false;
        const int read = av_read_frame(m_format.get(), m_packet.get());
        if (read < 0) {
            m_draining = true;
            avcodec_send_packet(m_codec.get(), nullptr);
            continue;
        }
        if (m_packet->stream_index == m_streamIndex)
            sendPacket();
        av_packet_unref(m_packet.get());
    }
}

// Frames that no other frame refers to may be dropped undecoded where they cannot be
// the answer:
// - a packet shown before a later frame that is decoded in full and still lies at or
//   before the target is never on screen at the target, nor at any later time asked
//   without a seek;
// - a packet shown after the target is read only to bring the frames up to the target
//   out of the decoder's threads, so it is decoded only if other frames refer to it.
//   Its time is kept until a frame of that time comes out: if the next target then
//   falls on a frame that was dropped, moveTo decodes its group again.
void VideoDecoder::sendPacket()
{
    const qint64 shownAt = m_packet->pts;
    const bool timed = shownAt != AV_NOPTS_VALUE;
    const bool hidden = timed && shownAt < m_latestFullTime && m_latestFullTime <= m_target;
    const bool ahead = timed && shownAt > m_target;
    m_codec->skip_frame = hidden || ahead ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
    if (ahead)
        m_droppableAhead.insert(shownAt);
    else if (timed && !hidden)
        m_latestFullTime = std::max(m_latestFullTime, shownAt);
    avcodec_send_packet(m_codec.get(), m_packet.get());
}

bool VideoDecoder::droppedFrameIsDue(qint64 target)
{
    // Times at or before the current frame can never be asked again without a seek.
    const auto later = m_droppableAhead.upper_bound(frameTime(m_current.get()));
    m_droppableAhead.erase(m_droppableAhead.begin(), later);
    return later != m_droppableAhead.end() && *later <= target;
}

bool VideoDecoder::seekTo(qint64 target)
{
    // MPEG program and transport streams carry no index: FFmpeg finds the place by
    // reading time stamps and may land after the key frame the target needs, even on
    // the next one. Such a landing is retried ever earlier until it is at or before the
    // target, or at time 0. Not at the video's start time: transport streams are
    // searched by their clock, which runs ahead of the frames' times.
    const qint64 earliest = std::min<qint64>(m_startTime, 0);
    qint64 step = toStreamTime(1000) - m_startTime;
    for (qint64 seekTime = target;; seekTime = std::max(earliest, target - step), step *= 2) {
        if (!seekAndDecode(seekTime))
            return false;
        if ((m_hasCurrent && frameTime(m_current.get()) <= target) || seekTime <= earliest)
            return m_hasCurrent;
    }
}

bool VideoDecoder::seekAndDecode(qint64 seekTime)
{
    if (av_seek_frame(m_format.get(), m_streamIndex, seekTime, AVSEEK_FLAG_BACKWARD) < 0)
        return false;
    avcodec_flush_buffers(m_codec.get());
    m_draining = false;
    m_previousFrameTime = AV_NOPTS_VALUE;
    m_droppableAhead.clear();
    m_latestFullTime = std::numeric_limits<qint64>::min();
    m_currentFromReadAhead = false;
    m_hasCurrent = decodeInto(m_current.get());
    m_hasNext = m_hasCurrent && decodeInto(m_next.get());
    return true;
}

bool VideoDecoder::moveTo(qint64 milliseconds)
{
    const qint64 clamped = std::clamp<qint64>(milliseconds, 0, m_lengthMs);
    if (showsReadAheadFrame(clamped))
        return true;
    const qint64 target = toStreamTime(clamped);
    m_target = target;
    if (!isInCurrentGroup(target) && !seekTo(target))
        return false;
    advanceTo(target);
    // A frame read ahead for the last target and dropped may be the one on screen now.
    if (droppedFrameIsDue(target)) {
        if (!seekTo(target))
            return false;
        advanceTo(target);
    }
    return true;
}

bool VideoDecoder::showsReadAheadFrame(qint64 milliseconds)
{
    if (m_currentFromReadAhead && m_readAheadTimeMs == milliseconds)
        return true;
    if (m_readAhead
        && m_readAhead->take(milliseconds, m_current.get()) == FrameReadAhead::Answer::Taken) {
        m_hasCurrent = true;
        m_currentFromReadAhead = true;
        m_readAheadTimeMs = milliseconds;
        return true;
    }
    m_readAhead.reset();
    return false;
}

void VideoDecoder::readAhead(const FileStamp &file, const QList<qint64> &milliseconds)
{
    m_readAhead.reset();
    const QList<QList<qint64>> runs = readAheadRuns(milliseconds);
    if (runs.isEmpty())
        return;
    // The runs decode side by side, so the threads go to them rather than to frame
    // threads within one run, which wait on the frames they refer to.
    const int workers = std::min<int>(int(runs.size()), QThread::idealThreadCount());
    const int threadsEach = std::max(1, m_codec->thread_count / workers);
    const int frameBytes = av_image_get_buffer_size(m_codec->pix_fmt, m_codec->width,
                                                    m_codec->height, 1);
    // A format whose frame size is unknown keeps a frame per worker ahead.
    const std::size_t framesAhead =
        frameBytes > 0 ? std::max<std::size_t>(readAheadBytes / std::size_t(frameBytes),
                                               std::size_t(workers))
                       : std::size_t(workers);
    m_readAhead = std::make_unique<FrameReadAhead>(
        runs, workers, framesAhead, [file, threadsEach]() -> std::unique_ptr<VideoDecoder> {
            // A file replaced since this decoder opened it would show other pictures.
            if (FileStamp::of(file.path) != file)
                return nullptr;
            QString error;
            return open(file.path, error, threadsEach);
        });
}

QList<QList<qint64>> VideoDecoder::readAheadRuns(const QList<qint64> &milliseconds) const
{
    AVStream *stream = m_format->streams[m_streamIndex];
    QList<QList<qint64>> runs;
    qint64 runKeyFrame = AV_NOPTS_VALUE;
    for (const qint64 time : milliseconds) {
        const qint64 clamped = std::clamp<qint64>(time, 0, m_lengthMs);
        // Without an index (MPEG streams) every ascending time stays in one run.
        const AVIndexEntry *keyFrame = avformat_index_get_entry_from_timestamp(
            stream, toStreamTime(clamped), AVSEEK_FLAG_BACKWARD);
        const qint64 key = keyFrame ? keyFrame->timestamp : AV_NOPTS_VALUE;
        if (!runs.isEmpty() && clamped == runs.last().last())
            continue;
        if (runs.isEmpty() || clamped < runs.last().last() || key != runKeyFrame)
            runs.append(QList<qint64>());
        runs.last().append(clamped);
        runKeyFrame = key;
    }
    return runs;
}

void VideoDecoder::advanceTo(qint64 target)
{
    while (m_hasNext && frameTime(m_next.get()) <= target) {
        std::swap(m_current, m_next);
        m_hasNext = decodeInto(m_next.get());
    }
}

QSize VideoDecoder::shownSize() const
{
    const AVRational aspect = m_codec->sample_aspect_ratio;
    if (aspect.num <= 0 || aspect.den <= 0 || aspect.num == aspect.den)
        return frameSize();
    return QSize(int(av_rescale(m_codec->width, aspect.num, aspect.den)), m_codec->height);
}

QImage VideoDecoder::currentImage(const QSize &size)
{
    return scaledImage(size, SWS_BILINEAR);
}

QImage VideoDecoder::frameImage(const QSize &size)
{
    if (!m_hasCurrent)
        return QImage();
    // At the frame's own size swscale only converts the colours, on its vector path.
    const bool shrinks = size.width() < m_current->width || size.height() < m_current->height;
    return scaledImage(size, shrinks ? SWS_AREA : SWS_BICUBIC);
}

QImage VideoDecoder::scaledImage(const QSize &size, int scalerFlags)
{
    if (!m_hasCurrent || size.isEmpty())
        return QImage();
    const AVFrame *frame = m_current.get();
    m_scaler.reset(sws_getCachedContext(m_scaler.release(), frame->width, frame->height,
                                        static_cast<AVPixelFormat>(frame->format), size.width(),
                                        size.height(), AV_PIX_FMT_RGB32, scalerFlags, nullptr,
                                        nullptr, nullptr));
    if (!m_scaler)
        return QImage();
    // swscale writes fastest into rows aligned for its vector code, which QImage's own
    // rows are not for every width.
    const int stride = FFALIGN(size.width() * 4, 64);
    auto *pixels = static_cast<uchar *>(av_malloc(std::size_t(stride) * size.height()));
    if (!pixels)
        return QImage();
    QImage image(pixels, size.width(), size.height(), stride, QImage::Format_RGB32, av_free,
                 pixels);
    uint8_t *const destination[] = {pixels};
    const int destinationStride[] = {stride};
    sws_scale(m_scaler.get(), frame->data, frame->linesize, 0, frame->height, destination,
              destinationStride);
    return image;
}
