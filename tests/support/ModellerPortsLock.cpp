/*
 * Takes an exclusive flock on one file in the temporary folder for the object's lifetime, so a
 * second holder waits in its constructor until the first is destroyed.
 */
#include "tests/support/ModellerPortsLock.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

ModellerPortsLock::ModellerPortsLock()
    : m_fd(::open(QFile::encodeName(lockFilePath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666))
{
    if (m_fd < 0)
        qFatal("cannot open the modeller ports lock %s", qPrintable(lockFilePath()));
    // A signal can interrupt the wait with EINTR, and then the lock is tried again; another error
    // ends the process.
    while (::flock(m_fd, LOCK_EX) != 0) {
        if (errno != EINTR)
            qFatal("cannot take the modeller ports lock");
    }
}

ModellerPortsLock::~ModellerPortsLock()
{
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
}

QString ModellerPortsLock::lockFilePath()
{
    return QDir::tempPath() + QStringLiteral("/ostrel-modeller-ports.lock");
}
