// The editor's window on screen against a bare Qt window: the time from starting the
// process to its window's first paint, each in a process of its own, on the platform
// the environment names (offscreen by default). The editor starts from a copy of the
// staged program folder, with configuration and data folders of its own; the first
// start registers the capture control (and ends only once it is registered), the later
// ones find it registered:
//     start bare_ms, start editor_registering_ms, start editor_ms, start editor_ratio
// (medians of eleven starts, the bare and the editor taken in turn; the ratio is
// editor_ms / bare_ms). Run by hand from the build folder:
//     bench/editing/bench_start

#include "core/StderrUserMessages.h"
#include "registration/ControlRegistry.h"
#include "shell/ShippedControls.h"
#include "shell/Tfrmeditor.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int Starts = 11;

// Says so on standard output at the window's first paint, and ends the program once
// done() holds (looked at every 20 ms); after ten seconds it ends with exit code 1.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(std::function<bool()> done) : m_done(std::move(done)) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_told) {
            m_told = true;
            std::printf("painted\n");
            std::fflush(stdout);
            m_waited.start();
            QMetaObject::invokeMethod(this, &FirstPaint::quitWhenDone, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void quitWhenDone()
    {
        if (m_done()) {
            QCoreApplication::quit();
        } else if (m_waited.hasExpired(10000)) {
            std::fprintf(stderr, "the capture control was not registered within 10 s\n");
            QCoreApplication::exit(1);
        } else {
            QTimer::singleShot(20, this, &FirstPaint::quitWhenDone);
        }
    }

    std::function<bool()> m_done;
    QElapsedTimer m_waited;
    bool m_told = false;
};

int showAndWait(QWidget &window, std::function<bool()> done = [] { return true; })
{
    FirstPaint firstPaint(std::move(done));
    window.installEventFilter(&firstPaint);
    window.show();
    return QApplication::exec();
}

int bareWindow(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(800, 600);
    return showAndWait(window);
}

int editorWindow(int argc, char *argv[], const QString &programFolder)
{
    QApplication application(argc, argv);
    StderrUserMessages messages;
    Tfrmeditor window(EditorStart{programFolder, {}}, &messages);
    return showAndWait(window, [programFolder] {
        return !ShippedControlsNeedRegistration(programFolder, ControlRegistry());
    });
}

// Milliseconds from starting the process to its first paint, or a negative number when
// it painted nothing or did not end well.
double untilFirstPaint(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationFilePath(), arguments);
    while (process.waitForReadyRead(30000)) {
        if (process.readAllStandardOutput().contains("painted")) {
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            process.waitForFinished();
            // A start that did not end well (the control never registered) counts as none.
            return process.exitCode() == 0 ? ms : -1;
        }
    }
    process.kill();
    process.waitForFinished();
    return -1;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values[values.size() / 2];
}

void copyFolder(const QString &from, const QString &to)
{
    QDirIterator files(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = to + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
}

int compareStarts()
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("program/"));
    copyFolder(QStringLiteral(OSTREL_PROGRAM_DIR "/"), program);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));

    const QStringList editor{QStringLiteral("editor"), program};
    const double registering = untilFirstPaint(editor, environment);
    // Taken in turn, so that a change in the machine's load reaches both alike.
    QList<double> bare;
    QList<double> registered;
    for (int i = 0; i < Starts; ++i) {
        bare << untilFirstPaint({QStringLiteral("bare")}, environment);
        registered << untilFirstPaint(editor, environment);
    }
    std::printf("start bare_ms %.0f\n", median(bare));
    std::printf("start editor_registering_ms %.0f\n", registering);
    std::printf("start editor_ms %.0f\n", median(registered));
    std::printf("start editor_ratio %.2f\n", median(registered) / median(bare));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("bare"))
        return bareWindow(argc, argv);
    if (mode == QLatin1String("editor") && argc > 2)
        return editorWindow(argc, argv, QString::fromLocal8Bit(argv[2]));
    QCoreApplication application(argc, argv);
    return compareStarts();
}
