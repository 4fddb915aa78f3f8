#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

class QImage;

// Short test videos made with Debian's ffmpeg: 128 x 96 pixels at 10 frames a second,
// most with a single key frame at the start, so that a later frame can only be right when
// it was decoded forward from there.
namespace TestVideos {

struct Format
{
    QString extension;
    QString encoder;
    QStringList encoderArguments;
};

// AVI with MPEG-4, MP4 with x264 (or MPEG-4), 3GP with H.263: those ffmpeg can encode.
QList<Format> availableFormats();
// MPEG-PS and MPEG-TS with MPEG-2 video and a key frame every second: containers
// without an index, where a seek finds its place by reading time stamps.
QList<Format> streamFormats();
// The key frames in the file's video stream, -1 when ffprobe failed.
int keyFrameCount(const QString &path);
// The colours, one per second, in order.
QStringList colourNames();
// The colour on screen at a time of a video made with the given colours.
QColor colourAt(qint64 milliseconds, const QStringList &colours = colourNames());
// One plain colour per second; empty when ffmpeg failed.
QString make(const QString &path, const Format &format, const QStringList &colours = colourNames());
// A video whose frame n is a plain colour with red 8 n: every frame tells its number.
constexpr int RampFrames = 30;
constexpr int RampStep = 8;
QString makeRamp(const QString &path, const Format &format);
// The frame of a ramp video that shows the pixel's colour.
int rampFrame(QColor pixel);
// Four seconds at 25 frames a second whose frame n tells its number by its colour:
// red 8 × (n mod 32), green 32 × (n div 32).
constexpr int CounterFrames = 100;
constexpr int CounterFrameMs = 40;
QString makeCounter(const QString &path, const Format &format);
// The frame of a counter video that shows the pixel's colour.
int counterFrame(QColor pixel);
// MPEG-PS with MPEG-2 video in packs of 512 bytes, so that some of the small frames
// share a pack and come without a time stamp of their own.
Format smallPackProgramStream();
// ffmpeg's test pattern, which changes in every frame, at 25 frames a second for four
// seconds at the size; empty when ffmpeg failed. The format's arguments follow ffmpeg's
// defaults otherwise (for x264: B-frames, key frames 250 apart).
QString makePattern(const QString &path, const Format &format, QSize size);
// Every frame of the video as ffmpeg decodes it, scaled to the size with its area
// filter; empty when ffmpeg failed.
QList<QImage> ffmpegFrames(const QString &path, QSize size);
// The mean difference of the pixels' colour components, 0 to 255.
double meanDifference(const QImage &a, const QImage &b);
// The index of the frame among the frames that looks most like the picture.
int mostAlike(const QImage &picture, const QList<QImage> &frames);
// A file that is no video, under a video's name; empty when it could not be written.
QString makeNonVideo(const QString &path);
// Whether a pixel shows the colour, allowing for the encoder's colour conversion.
bool looksLike(QColor pixel, QColor expected, int tolerance = 48);
// The colour in the middle of an image.
QColor centreColour(const QImage &image);

} // namespace TestVideos
