// Sends 20 MiB of short unknown command lines to the editor's link, which logs them
// into the editor's diagnostic log, and prints how much the process grew. Uses ports
// 5200 and 5100: run it while no editor runs in modeller mode.
#include "link/LinkDiagnostics.h"
#include "link/ModellerLink.h"
#include "link/ModellerListener.h"
#include "shell/DiagnosticLog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>

#include <cstdio>

namespace {

struct LoggedDiagnostics final : LinkDiagnostics
{
    void log(const QString &line) override
    {
        diagnosticLog.append(line);
        if (line.startsWith(QStringLiteral("Ήρθε το:")))
            ++logged;
    }
    void beep() override {}
    DiagnosticLog diagnosticLog;
    qint64 logged = 0; // the unknown commands
};

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    LoggedDiagnostics diagnostics;
    QByteArray sendBuffer;
    ModellerLink link(sendBuffer, diagnostics);
    if (!link.start()) {
        std::fprintf(stderr, "port %d is taken\n", ModellerListener::Port);
        return 1;
    }
    QTcpSocket peer;
    peer.connectToHost(QStringLiteral("127.0.0.1"), ModellerListener::Port);
    if (!peer.waitForConnected(5000))
        return 1;
    const long before = residentKiB();
    QElapsedTimer timer;
    timer.start();
    const QByteArray line("\xF0\x05\x01xxx"); // an unknown command
    const QByteArray block = line.repeated(1 << 16);
    const int blocks = (20 << 20) / int(block.size()); // 20 MiB
    for (int i = 0; i < blocks; ++i) {
        peer.write(block);
        while (peer.bytesToWrite() > 0) {
            peer.waitForBytesWritten(100);
            app.processEvents();
        }
    }
    const qsizetype expected = qsizetype(blocks) * (1 << 16);
    // Until the link has logged every line, or none for two seconds.
    for (qint64 seen = -1; seen != diagnostics.logged && diagnostics.logged < expected;) {
        seen = diagnostics.logged;
        QElapsedTimer quiet;
        quiet.start();
        while (quiet.elapsed() < 2000 && diagnostics.logged < expected)
            app.processEvents(QEventLoop::WaitForMoreEvents);
    }
    std::printf("lines sent %lld, logged %lld, kept %lld, %.1f s, resident growth %.1f MB\n",
                static_cast<long long>(expected), static_cast<long long>(diagnostics.logged),
                static_cast<long long>(diagnostics.diagnosticLog.lines().size()),
                double(timer.elapsed()) / 1000, double(residentKiB() - before) / 1024);
    return 0;
}
