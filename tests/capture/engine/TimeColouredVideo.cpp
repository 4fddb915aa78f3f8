/*
 * Makes test videos by running ffmpeg as a separate process, and tells which colour belongs to a
 * given time. make joins a black source with a filter that computes red, green and blue from each
 * frame's time through channelExpression. That table and the one in colourAt must agree, as tests
 * compare captured pixels with colourAt through shows.
 */
#include "TimeColouredVideo.h"

#include <QProcess>

namespace {

// From this second on the colour no longer changes. Both the filter and colourAt stop at it, so
// videos may be of any length.
constexpr int lastColouredSecond = 3;

bool runFfmpeg(const QStringList &arguments, QString *output = nullptr)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    // Without -hide_banner the version text would come first, and canEncode, which looks at the
    // start of the output, would always say no.
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{"-hide_banner"} + arguments);
    const bool finished = ffmpeg.waitForFinished(180000);
    if (output)
        *output = QString::fromUtf8(ffmpeg.readAll());
    // A missing ffmpeg, a run of more than three minutes, a crash and an error code all give
    // false.
    return finished && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

bool canEncode(const QString &encoder)
{
    QString help;
    // The result of the run is ignored on purpose of the text check below: only a help page that
    // opens with the encoder's name counts as support.
    runFfmpeg({"-h", "encoder=" + encoder}, &help);
    return help.startsWith(QStringLiteral("Encoder ") + encoder);
}

// A channel of the colour table as an expression of the frame's time.
QString channelExpression(std::initializer_list<int> litInSeconds)
{
    // The added 0.001 keeps a frame whose time was rounded to just under a full second in that
    // second: 0.9999 counts as 1.
    const QString second = QStringLiteral("min(floor(T+0.001),%1)").arg(lastColouredSecond);
    QStringList terms;
    for (const int lit : litInSeconds)
        terms.append(QStringLiteral("eq(%1,%2)").arg(second).arg(lit));
    // At most one term is 1 at a time, so the channel is either 0 or 255. For {0, 3} at 5.2
    // seconds the second is held at 3, and the result is 255.
    return QStringLiteral("255*(") + terms.join(u'+') + u')';
}

} // namespace

QList<TimeColouredVideo::Container> TimeColouredVideo::availableContainers()
{
    // AVI is listed without asking ffmpeg, so the list has at least one entry and callers can take
    // the first.
    QList<Container> containers{{QStringLiteral("avi"), {"-c:v", "mpeg4", "-q:v", "2"}}};
    if (canEncode(QStringLiteral("libx264")))
        containers.append({QStringLiteral("mp4"), {"-c:v", "libx264", "-pix_fmt", "yuv420p"}});
    // H.263 permits only a few picture sizes, 128 x 96 among them, so this container can't be made
    // in an arbitrary size.
    if (canEncode(QStringLiteral("h263")))
        containers.append({QStringLiteral("3gp"), {"-c:v", "h263"}});
    return containers;
}

QColor TimeColouredVideo::colourAt(qint64 milliseconds)
{
    static const QList<QColor> colours{Qt::red, Qt::green, Qt::blue, Qt::white};
    // 2500 / 1000 = 2 gives blue, and 7000 is held at 3, white. Times are expected to be zero or
    // later.
    return colours.at(std::min<qint64>(milliseconds / 1000, lastColouredSecond));
}

bool TimeColouredVideo::make(const QString &path, const Container &container, int seconds,
                             QSize size, int framesPerSecond)
{
    const QString source = QStringLiteral("color=c=black:s=%1x%2:r=%3:d=%4")
                               .arg(size.width())
                               .arg(size.height())
                               .arg(framesPerSecond)
                               .arg(seconds);
    // The quotes keep the commas inside the expressions from being read as the start of the next
    // filter. Second 3 is in all three lists, which makes it white.
    const QString colouring = QStringLiteral("format=rgb24,geq=r='%1':g='%2':b='%3'")
                                  .arg(channelExpression({0, 3}), channelExpression({1, 3}),
                                       channelExpression({2, 3}));
    return runFfmpeg(QStringList{"-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                 source + u',' + colouring}
                     + container.codecArguments + QStringList{path});
}

bool TimeColouredVideo::shows(const QColor &pixel, const QColor &expected)
{
    constexpr int tolerance = 40;
    return qAbs(pixel.red() - expected.red()) <= tolerance
           && qAbs(pixel.green() - expected.green()) <= tolerance
           && qAbs(pixel.blue() - expected.blue()) <= tolerance;
}
