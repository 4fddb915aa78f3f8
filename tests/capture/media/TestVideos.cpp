/*
 * Makes the test videos by running the ffmpeg command line tools and reads their pictures back.
 * Frame numbers are written into the colours when a video is encoded, and rampFrame and
 * counterFrame invert those formulas, so each pair has to change together. The makers return the
 * path on success and an empty string on failure, which callers test with isEmpty. For real
 * pictures, ffmpegFrames supplies reference images that mostAlike and meanDifference compare with.
 */
#include "TestVideos.h"

#include <QFile>
#include <QImage>
#include <QProcess>

#include <cstdlib>

namespace {

// In ffmpeg's list a line holds flags, then the encoder's name, then a description, so the second
// field is compared. The match is exact: libx264rgb does not pass for libx264. An ffmpeg that
// cannot start or takes over a minute counts as lacking the encoder.
bool ffmpegHasEncoder(const QString &encoder)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-hide_banner", "-encoders"});
    if (!ffmpeg.waitForFinished(60000))
        return false;
    const QStringList lines = QString::fromUtf8(ffmpeg.readAllStandardOutput()).split('\n');
    return std::any_of(lines.begin(), lines.end(), [&](const QString &line) {
        return line.simplified().section(' ', 1, 1) == encoder;
    });
}

} // namespace

static QList<TestVideos::Format> probeAvailableFormats()
{
    using TestVideos::Format;
    // Scene-change detection would put a key frame at every colour change.
    const QStringList oneKeyFrame = {"-sc_threshold", "1000000000"};
    // x264 takes its scene-cut setting through its own parameters; the mpeg4 fallback uses the
    // general option, so either way the mp4 keeps one key frame.
    const Format mp4 = ffmpegHasEncoder(QStringLiteral("libx264"))
                           ? Format{QStringLiteral("mp4"), QStringLiteral("libx264"),
                                    {"-pix_fmt", "yuv420p", "-x264-params", "scenecut=0"}}
                           : Format{QStringLiteral("mp4"), QStringLiteral("mpeg4"), oneKeyFrame};
    QList<Format> formats = {
        {QStringLiteral("avi"), QStringLiteral("mpeg4"), QStringList{"-q:v", "3"} + oneKeyFrame},
        mp4,
    };
    // H.263 allows only a few fixed picture sizes; the 128x96 of the ramp is one of them.
    if (ffmpegHasEncoder(QStringLiteral("h263")))
        formats.append({QStringLiteral("3gp"), QStringLiteral("h263"), oneKeyFrame});
    return formats;
}

QList<TestVideos::Format> TestVideos::availableFormats()
{
    // Probing starts ffmpeg twice; the encoders do not change while the tests run.
    static const QList<Format> formats = probeAvailableFormats();
    return formats;
}

QList<TestVideos::Format> TestVideos::streamFormats()
{
    // A key frame every second, so that a seek has later key frames to overshoot to.
    const QStringList keyFrameEverySecond = {"-q:v", "3", "-g", "10", "-sc_threshold", "1000000000"};
    // Small packs, so that each of these tiny frames carries its own time stamp, as the
    // frames of real-sized videos do; FFmpeg estimates the length from them.
    const QStringList smallPacks = {"-packetsize", "512"};
    return {{QStringLiteral("mpg"), QStringLiteral("mpeg2video"), keyFrameEverySecond + smallPacks},
            {QStringLiteral("ts"), QStringLiteral("mpeg2video"), keyFrameEverySecond}};
}

// ffprobe prints one line per video packet, such as "packet,K__" for a key frame, so counting ",K"
// counts key frames. A timeout gives -1, which no real count equals.
int TestVideos::keyFrameCount(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v",
                                              "-show_entries", "packet=flags", "-of", "csv", path});
    if (!ffprobe.waitForFinished(60000))
        return -1;
    return int(QString::fromUtf8(ffprobe.readAllStandardOutput()).count(QStringLiteral(",K")));
}

QStringList TestVideos::colourNames()
{
    // These names mean the same to ffmpeg and to QColor; lime is full green (0, 255, 0), where
    // green would be half as bright.
    return {QStringLiteral("red"), QStringLiteral("lime"), QStringLiteral("blue"),
            QStringLiteral("white")};
}

QColor TestVideos::colourAt(qint64 milliseconds, const QStringList &colours)
{
    // Each colour lasts one second: with four colours 2500 gives index 2, and 9000 is capped to
    // index 3. The list must not be empty, or the index would be -1.
    const qsizetype second = std::min<qsizetype>(milliseconds / 1000, colours.size() - 1);
    return QColor::fromString(colours[second]);
}

namespace {

// Encodes the lavfi sources, joined in order, as the format.
QString encode(const QString &path, const TestVideos::Format &format, const QStringList &sources)
{
    QStringList arguments = {"-hide_banner", "-loglevel", "error", "-y"};
    QString inputs;
    // Three sources give "[0][1][2]", which the concat filter below takes as its inputs in that
    // order.
    for (qsizetype i = 0; i < sources.size(); ++i) {
        arguments << "-f" << "lavfi" << "-i" << sources[i];
        inputs += QStringLiteral("[%1]").arg(i);
    }
    // The format's own arguments follow "-g 100" because ffmpeg lets the later option win: a
    // format with "-g 10" gets its key frames every ten frames, the others keep 100.
    arguments << "-filter_complex" << inputs + QStringLiteral("concat=n=%1:v=1:a=0").arg(sources.size())
              << "-c:v" << format.encoder << "-g" << "100" << format.encoderArguments << path;
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), arguments);
    const bool made = ffmpeg.waitForFinished(120000) && ffmpeg.exitStatus() == QProcess::NormalExit
                      && ffmpeg.exitCode() == 0;
    return made ? path : QString();
}

} // namespace

QString TestVideos::make(const QString &path, const Format &format, const QStringList &colours)
{
    QStringList sources;
    for (const QString &colour : colours)
        sources.append(QStringLiteral("color=c=%1:s=128x96:r=10:d=1").arg(colour));
    return encode(path, format, sources);
}

QString TestVideos::makeRamp(const QString &path, const Format &format)
{
    // Frame N gets red N * RampStep, and the change to gbrp first lets geq set red, green and blue
    // directly. The last frame's red must stay within 255, and RampFrames must be a multiple of 10
    // for the whole-second duration to fit.
    return encode(path, format,
                  {QStringLiteral("color=c=black:s=128x96:r=10:d=%1,format=gbrp,"
                                  "geq=r='N*%2':g='128':b='0'")
                       .arg(RampFrames / 10)
                       .arg(RampStep)});
}

int TestVideos::rampFrame(QColor pixel)
{
    // Rounding absorbs coding errors of less than half a step.
    return qRound(pixel.red() / double(RampStep));
}

QString TestVideos::makeCounter(const QString &path, const Format &format)
{
    // Red counts 0 to 31 in steps of 8 and green counts the blocks of 32, which leaves room for
    // 256 frames. Frame 70 gets red 8 * 6 = 48 and green 32 * 2 = 64. The comma in mod is escaped
    // because a bare one separates filters.
    return encode(path, format,
                  {QStringLiteral("color=c=black:s=128x96:r=25:d=%1,format=gbrp,"
                                  "geq=r='8*mod(N\\,32)':g='32*floor(N/32)':b='0'")
                       .arg(CounterFrames / 25)});
}

int TestVideos::counterFrame(QColor pixel)
{
    // A decoded red of 50 and green of 61 round to 6 and 2, giving 2 * 32 + 6 = 70. Red may be off
    // by less than 4, green by less than 16.
    return qRound(pixel.green() / 32.0) * 32 + qRound(pixel.red() / 8.0);
}

TestVideos::Format TestVideos::smallPackProgramStream()
{
    return {QStringLiteral("mpg"), QStringLiteral("mpeg2video"),
            {"-q:v", "3", "-g", "25", "-sc_threshold", "1000000000", "-packetsize", "512"}};
}

QString TestVideos::makePattern(const QString &path, const Format &format, QSize size)
{
    // Does not go through encode, so no "-g 100" is set and the key frames follow the format's
    // arguments or the encoder's default. The result has 4 * 25 = 100 frames.
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList{"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                             QStringLiteral("testsrc2=s=%1x%2:r=25:d=4").arg(size.width()).arg(size.height()),
                             "-c:v", format.encoder}
                     + format.encoderArguments + QStringList{path});
    const bool made = ffmpeg.waitForFinished(120000) && ffmpeg.exitStatus() == QProcess::NormalExit
                      && ffmpeg.exitCode() == 0;
    return made ? path : QString();
}

QList<QImage> TestVideos::ffmpegFrames(const QString &path, QSize size)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-hide_banner", "-loglevel", "error", "-i", path, "-vf",
                  QStringLiteral("scale=%1:%2:flags=area").arg(size.width()).arg(size.height()),
                  "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0)
        return {};
    const QByteArray raw = ffmpeg.readAllStandardOutput();
    // The raw output has no headers, so frames are cut by size alone: 160x120 takes 57600 bytes.
    // An incomplete frame at the end is dropped.
    const qsizetype frameBytes = qsizetype(size.width()) * size.height() * 3;
    QList<QImage> frames;
    for (qsizetype at = 0; at + frameBytes <= raw.size(); at += frameBytes) {
        const QImage frame(reinterpret_cast<const uchar *>(raw.constData() + at), size.width(),
                           size.height(), size.width() * 3, QImage::Format_RGB888);
        // The QImage above only points into raw, which is gone after the return; the copy gives
        // each frame its own pixels.
        frames.append(frame.copy());
    }
    return frames;
}

double TestVideos::meanDifference(const QImage &a, const QImage &b)
{
    // 255 is the greatest possible mean, so pictures of different sizes count as entirely unlike.
    if (a.size() != b.size())
        return 255;
    const QImage first = a.convertToFormat(QImage::Format_RGB888);
    const QImage second = b.convertToFormat(QImage::Format_RGB888);
    qint64 total = 0;
    for (int y = 0; y < first.height(); ++y) {
        // Rows are fetched one by one because QImage may pad them to a multiple of four bytes.
        const uchar *p = first.constScanLine(y);
        const uchar *q = second.constScanLine(y);
        for (int x = 0; x < first.width() * 3; ++x)
            total += std::abs(int(p[x]) - int(q[x]));
    }
    return double(total) / (qint64(first.width()) * first.height() * 3);
}

int TestVideos::mostAlike(const QImage &picture, const QList<QImage> &frames)
{
    int best = -1;
    // Above the greatest possible difference of 255, so the first frame is taken even if nothing
    // resembles the picture; the index alone proves no likeness. Ties keep the earlier frame, and
    // an empty list gives -1.
    double bestDifference = 256;
    for (int i = 0; i < frames.size(); ++i) {
        const double difference = meanDifference(picture, frames[i]);
        if (difference < bestDifference) {
            bestDifference = difference;
            best = i;
        }
    }
    return best;
}

QString TestVideos::makeNonVideo(const QString &path)
{
    QFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write("not a video at all\n") > 0;
    return written ? path : QString();
}

bool TestVideos::looksLike(QColor pixel, QColor expected, int tolerance)
{
    // The limit holds for each channel and includes its edge: with a tolerance of 10, 245 passes
    // for 255 and 244 does not.
    return std::abs(pixel.red() - expected.red()) <= tolerance
           && std::abs(pixel.green() - expected.green()) <= tolerance
           && std::abs(pixel.blue() - expected.blue()) <= tolerance;
}

QColor TestVideos::centreColour(const QImage &image)
{
    // For a 16x12 picture this is pixel (8, 6). The image must not be null, since it would have no
    // such pixel.
    return image.pixelColor(image.width() / 2, image.height() / 2);
}
