#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QImage;

// Short test videos made with Debian's ffmpeg: 128 x 96 pixels at 10 frames a second,
// one plain colour per second, and a single key frame at the start, so that a frame
// after the first second can only be right when it was decoded forward from there.
namespace TestVideos {

struct Format
{
    QString extension;
    QString encoder;
    QStringList encoderArguments;
};

// AVI with MPEG-4, MP4 with x264 (or MPEG-4), 3GP with H.263: those ffmpeg can encode.
QList<Format> availableFormats();
// The key frames in the file's video stream, -1 when ffprobe failed.
int keyFrameCount(const QString &path);
// The colours, one per second, in order.
QStringList colourNames();
// The colour on screen at a time of a video made with the given colours.
QColor colourAt(qint64 milliseconds, const QStringList &colours = colourNames());
// Empty when ffmpeg failed.
QString make(const QString &path, const Format &format, const QStringList &colours = colourNames());
// Whether a pixel shows the colour, allowing for the encoder's colour conversion.
bool looksLike(QColor pixel, QColor expected);
// The colour in the middle of an image.
QColor centreColour(const QImage &image);

} // namespace TestVideos
