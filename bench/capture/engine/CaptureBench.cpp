// Capture benchmark: how fast the capture engine writes frames of a 60-second
// 640 x 480 video, at the display box's size and at the video's own size, and how that
// compares with Debian's ffmpeg writing the same frames as JPEG files of the same size
// and colour sampling, once with one process
// per frame (-ss before -i) and once with one process for all frames (a select filter,
// which decodes the whole video and is the floor a frame-exact capture can reach).
// ffmpeg runs at its default thread count; the engine's window is shown and exposed
// as in the wizard. Each round runs the engine and both ffmpeg ways one after the
// other, so that all three meet the same load of a shared machine; the speeds are the
// best of the rounds, and the ratios the lowest and the median of the rounds' ratios.
//
// Built with everything else; run by hand from the build folder:
//   bench/capture/engine/bench_capture_engine [text a row's description holds]
// The last figure is a box copy and a JPEG write one after the other, as one thread does
// them (the engine now writes on threads of their own beside the next frame).
// It needs ffmpeg (with libx264) on PATH, uses the offscreen platform unless
// QT_QPA_PLATFORM names another, and works in a temporary folder that it removes.

#include "capture/engine/CaptureEngine.h"
#include "capture/engine/CaptureWindowImage.h"
#include "capture/engine/FrameJpeg.h"
#include "capture/engine/FrameSizeOption.h"
#include "capture/engine/DisplayBox.h"
#include "capture/media/CapturePlayer.h"
#include "capture/media/MediaCommandInterpreter.h"
#include "capture/media/MovieModule.h"
#include "core/UserMessages.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int videoSeconds = 60;
constexpr int framesPerSecond = 25;
constexpr int totalVideoFrames = videoSeconds * framesPerSecond;
constexpr int runsPerFigure = 5;
constexpr int videoWidth = 640;
constexpr int videoHeight = 480;

struct BenchVideo
{
    QString description;
    QString fileName;
    QStringList encoding;
};

struct Routine
{
    QString description;
    CaptureMode mode;
    QString text;
};

class PrintedMessages : public UserMessages
{
public:
    void info(const QString &text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    void error(const QString &text) override { info(text); }
    bool confirmYesNo(const QString &text) override
    {
        info(text);
        return false;
    }
    Answer confirmYesNoCancel(const QString &text) override
    {
        info(text);
        return Answer::Cancel;
    }
};

class NoMessages : public CaptureMessages
{
public:
    void call_message_form(const MessageLabel &) override {}
};

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// A failed run is told on the error output, so that its time is not taken for a figure.
bool ffmpeg(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"),
                  QStringList{"-hide_banner", "-loglevel", "error", "-y"} + arguments);
    const bool succeeded = process.waitForFinished(-1)
                           && process.exitStatus() == QProcess::NormalExit
                           && process.exitCode() == 0;
    if (!succeeded)
        std::fprintf(stderr, "ffmpeg failed: %s\n", qPrintable(arguments.join(u' ')));
    return succeeded;
}

double secondsTakenOnce(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e9;
}

// The fastest of a few runs of the work.
double secondsTaken(const std::function<void()> &work)
{
    double best = secondsTakenOnce(work);
    for (int run = 1; run < runsPerFigure; ++run)
        best = std::min(best, secondsTakenOnce(work));
    return best;
}

// The seconds of one way in every round.
struct Rounds
{
    QList<double> seconds;

    double best() const { return *std::min_element(seconds.begin(), seconds.end()); }
};

// How many times faster the engine was than the other way: the lowest and the median
// of the rounds.
QString ratios(const Rounds &engine, const Rounds &other)
{
    QList<double> ratio;
    for (qsizetype round = 0; round < engine.seconds.size(); ++round)
        ratio.append(other.seconds[round] / engine.seconds[round]);
    std::sort(ratio.begin(), ratio.end());
    const double median = ratio.size() % 2 ? ratio[ratio.size() / 2]
                                           : (ratio[ratio.size() / 2 - 1] + ratio[ratio.size() / 2]) / 2;
    return QString::number(ratio.first(), 'f', 2) + u'/' + QString::number(median, 'f', 2) + u'x';
}

// The video frame on screen at a capture time; times at or past the end show the last.
int frameIndexAt(qint64 timeMs)
{
    return int(std::min<qint64>(timeMs * framesPerSecond / 1000, totalVideoFrames - 1));
}

struct FrameSizeRow
{
    QString description;
    FrameSizeOption option;
};

// JPEG files like the engine's: the frames' size, every colour component sampled 1 x 1.
QStringList jpegOutputArguments(QSize size)
{
    return {"-s", QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), "-pix_fmt",
            "yuvj444p", "-q:v", "2"};
}

void ffmpegFramePerProcess(const QString &video, const QList<PlannedFrame> &frames,
                           const QString &folder, QSize size)
{
    for (const PlannedFrame &frame : frames) {
        const double frameStart = double(frameIndexAt(frame.timeMs)) / framesPerSecond;
        const QString at = QString::number(frameStart, 'f', 3);
        ffmpeg(QStringList{"-ss", at, "-i", video, "-frames:v", "1"} + jpegOutputArguments(size)
               + QStringList{QDir(folder).filePath(QStringLiteral("f%1.jpg").arg(frame.timeMs))});
    }
}

void ffmpegAllFramesInOneProcess(const QString &video, const QList<PlannedFrame> &frames,
                                 const QString &folder, QSize size)
{
    QStringList chosen;
    for (const PlannedFrame &frame : frames)
        chosen.append(QStringLiteral("eq(n\\,%1)").arg(frameIndexAt(frame.timeMs)));
    chosen.removeDuplicates();
    ffmpeg(QStringList{"-i", video, "-vf", "select='" + chosen.join(u'+') + "'", "-fps_mode", "vfr"}
           + jpegOutputArguments(size) + QStringList{QDir(folder).filePath("s%04d.jpg")});
}

class Bench
{
public:
    Bench()
        : m_player(m_media)
        , m_engine(m_player, m_box, m_noMessages, m_userMessages, m_state)
    {
        m_window.resize(566, 306);
        m_box.setParent(&m_window);
        m_window.show();
    }

    // The wizard's window is on screen, so pausing draws the frame there as well.
    bool waitUntilShown()
    {
        QElapsedTimer waited;
        waited.start();
        while (!m_window.windowHandle()->isExposed() && waited.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        return m_window.windowHandle()->isExposed();
    }

    bool makeVideo(const BenchVideo &video)
    {
        return ffmpeg(QStringList{"-f", "lavfi", "-i",
                                  QStringLiteral("testsrc2=s=%1x%2:r=%3:d=%4")
                                      .arg(videoWidth)
                                      .arg(videoHeight)
                                      .arg(framesPerSecond)
                                      .arg(videoSeconds)}
                      + video.encoding + QStringList{path(video.fileName)});
    }

    static void printTableHeader()
    {
        out() << "Frames written per second, best of " << runsPerFigure
              << " rounds (higher is faster).\n"
                 "\"engine / ...\" columns: how many times faster the engine was than that "
                 "ffmpeg way in the same round, the lowest/the median of the rounds.\n\n";
        out() << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                     .arg(QStringLiteral("video, routine, frame size"), -58)
                     .arg(QStringLiteral("frames"), 6)
                     .arg(QStringLiteral("engine"), 8)
                     .arg(QStringLiteral("ffmpeg per frame"), 17)
                     .arg(QStringLiteral("ffmpeg select"), 14)
                     .arg(QStringLiteral("engine / per frame"), 19)
                     .arg(QStringLiteral("engine / select"), 16);
    }

    void measure(const BenchVideo &video, const Routine &routine, const FrameSizeRow &frameSize)
    {
        const QString file = path(video.fileName);
        const CaptureTarget target{file, freshFolder(), lengthOf(file)};
        const CapturePlan plan =
            checkAutomaticCapture(routine.mode, routine.text, target.lengthMs).plan;
        const auto frames = double(plan.frames.size());
        m_state.FrameSize = frameSize.option;
        const QSize size = frameSizeFor(frameSize.option, QSize(videoWidth, videoHeight));

        Rounds engine;
        Rounds perProcess;
        Rounds oneProcess;
        for (int round = 0; round < runsPerFigure; ++round) {
            engine.seconds.append(secondsTakenOnce(
                [&] { m_engine.automaticCapture(routine.mode, routine.text, target); }));
            perProcess.seconds.append(secondsTakenOnce(
                [&] { ffmpegFramePerProcess(file, plan.frames, freshFolder(), size); }));
            oneProcess.seconds.append(secondsTakenOnce(
                [&] { ffmpegAllFramesInOneProcess(file, plan.frames, freshFolder(), size); }));
        }

        out() << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                     .arg(video.description + QStringLiteral(", ") + routine.description
                              + QStringLiteral(", ") + frameSize.description,
                          -58)
                     .arg(plan.frames.size(), 6)
                     .arg(frames / engine.best(), 8, 'f', 1)
                     .arg(frames / perProcess.best(), 17, 'f', 1)
                     .arg(frames / oneProcess.best(), 14, 'f', 1)
                     .arg(ratios(engine, perProcess), 19)
                     .arg(ratios(engine, oneProcess), 16);
        out().flush();
    }

    // Copying the box and writing the JPEG file on one thread, without decoding.
    void measureCopyAndWrite()
    {
        constexpr int frames = 500;
        const QString folder = freshFolder();
        const double taken = secondsTaken([&] {
            for (int frame = 0; frame < frames; ++frame)
                SaveFrameJpeg(QDir(folder).filePath(QStringLiteral("c%1.jpg").arg(frame)),
                              CaptureWindowImage(m_box), true, 90);
        });
        out() << "\nBox copy and JPEG write alone (no decoding), " << frames << " frames: "
              << QString::number(frames / taken, 'f', 1) << " frames/s\n";
        out().flush();
    }

private:
    QString path(const QString &name) const { return m_work.filePath(name); }

    QString freshFolder()
    {
        const QString folder = path(QStringLiteral("frames%1").arg(++m_folders));
        QDir().mkpath(folder);
        return folder;
    }

    // The length as the wizard's preview reports it.
    qint32 lengthOf(const QString &video)
    {
        MovieModule preview(m_media, m_userMessages);
        preview.setFileName(video);
        preview.openMovieWindow(m_window.winId(), QStringLiteral("child"));
        const qint32 lengthMs = preview.getLengthInMS();
        preview.closeMovie();
        return lengthMs;
    }

    QTemporaryDir m_work;
    int m_folders = 0;
    MediaCommandInterpreter m_media;
    PrintedMessages m_userMessages;
    NoMessages m_noMessages;
    ControlState m_state;
    QWidget m_window;
    DisplayBox m_box;
    CapturePlayer m_player;
    CaptureEngine m_engine;
};

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    const QList<BenchVideo> videos{
        {QStringLiteral("MPEG-4 AVI, key frame every 12"), QStringLiteral("gop12.avi"),
         {"-c:v", "mpeg4", "-q:v", "4", "-g", "12"}},
        {QStringLiteral("H.264 MP4, default key frames"), QStringLiteral("x264.mp4"),
         {"-c:v", "libx264", "-pix_fmt", "yuv420p"}},
    };
    const QList<Routine> routines{
        {QStringLiteral("Step 1"), CaptureMode::Step, QStringLiteral("1")},
        {QStringLiteral("Split 30"), CaptureMode::Split, QStringLiteral("30")},
    };

    const QList<FrameSizeRow> frameSizes{
        {QStringLiteral("137x118"), {}},
        {QStringLiteral("640x480"), {FrameSizeChoice::VideoSize, FrameSizeOption::DefaultLongSide}},
    };

    // An argument keeps only the rows whose description holds it, e.g. "H.264".
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const auto rowWanted = [&only](const BenchVideo &video, const Routine &routine,
                                   const FrameSizeRow &frameSize) {
        return (video.description + u' ' + routine.description + u' ' + frameSize.description)
            .contains(only);
    };

    Bench bench;
    if (!bench.waitUntilShown()) {
        std::fprintf(stderr, "the capture window was never shown\n");
        return 1;
    }
    Bench::printTableHeader();
    for (const BenchVideo &video : videos) {
        if (!bench.makeVideo(video)) {
            std::fprintf(stderr, "ffmpeg could not make %s\n", qPrintable(video.fileName));
            return 1;
        }
        for (const Routine &routine : routines)
            for (const FrameSizeRow &frameSize : frameSizes)
                if (rowWanted(video, routine, frameSize))
                    bench.measure(video, routine, frameSize);
    }
    bench.measureCopyAndWrite();
    return 0;
}
