/*
 * Runs Xvfb as a child process and takes the display name from the first line it prints, so
 * displayName() is filled only once start() has returned true. On failure start() leaves the
 * reason in m_error.
 */
#include "tests/mofreader/XvfbServer.h"

namespace {

constexpr int StartWaitMs = 60000;

} // namespace

XvfbServer::~XvfbServer()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(StartWaitMs))
        m_process.kill();
    // Returns at once if the process has already ended; after kill() it waits for the exit, so
    // that QProcess is not destroyed while running.
    m_process.waitForFinished(StartWaitMs);
}

bool XvfbServer::start()
{
    // Xvfb writes the display number it chose, then a line end, to standard output.
    m_process.start(QStringLiteral("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                     QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                     QStringLiteral("640x480x24")});
    if (!m_process.waitForStarted(StartWaitMs)) {
        m_error = QStringLiteral("Xvfb cannot be started: ") + m_process.errorString();
        return false;
    }
    // Output may arrive in pieces, so wait for the whole line: "99" and a line end become ":99".
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(StartWaitMs)) {
            m_error = QStringLiteral("Xvfb named no display: ")
                      + QString::fromLocal8Bit(m_process.readAllStandardError());
            return false;
        }
    }
    m_displayName = u':' + QString::fromLatin1(m_process.readLine().trimmed());
    return true;
}
