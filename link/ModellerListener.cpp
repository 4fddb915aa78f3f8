#include "link/ModellerListener.h"

#include "link/LinkDiagnostics.h"
#include "link/ModellerConnection.h"

#include <QTcpSocket>

#include <sys/socket.h>

#include <cerrno>
#include <cstring>

ModellerListener::ModellerListener(LinkDiagnostics &diagnostics, QObject *parent)
    : QObject(parent)
    , m_diagnostics(diagnostics)
{
    m_server.setListenBacklogSize(Backlog);
    m_acceptRetry.setSingleShot(true);
    m_acceptRetry.setInterval(AcceptRetryDelayMs);
    connect(&m_acceptRetry, &QTimer::timeout, this, [this] {
        if (m_pending)
            m_pending->setEnabled(true);
    });
}

bool ModellerListener::start()
{
    // Only the loopback: the modeller runs on the same machine, and nobody else may send
    // the editor commands.
    if (!m_server.listen(QHostAddress::LocalHost, Port)) {
        m_diagnostics.log(m_server.errorString());
        return false;
    }
    m_diagnostics.log(QStringLiteral("Listening...."));
    m_server.pauseAccepting();
    m_pending = std::make_unique<QSocketNotifier>(m_server.socketDescriptor(), QSocketNotifier::Read);
    connect(m_pending.get(), &QSocketNotifier::activated, this,
            &ModellerListener::WSocketServerSessionAvailable);
    return true;
}

void ModellerListener::close()
{
    m_acceptRetry.stop();
    m_pending.reset();
    m_server.close();
    qDeleteAll(findChildren<ModellerConnection *>(Qt::FindDirectChildrenOnly));
}

void ModellerListener::WSocketServerSessionAvailable()
{
    const int listening = int(m_server.socketDescriptor());
    for (;;) {
        const int descriptor = ::accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (descriptor >= 0)
            serve(descriptor);
        else if (errno != EINTR && errno != ECONNABORTED)
            return restAccepting(errno);
    }
}

void ModellerListener::serve(qintptr descriptor)
{
    auto *socket = new QTcpSocket(this);
    socket->setSocketDescriptor(descriptor);
    auto *connection = new ModellerConnection(socket, m_diagnostics, this);
    connect(connection, &ModellerConnection::commandReceived, this,
            &ModellerListener::commandReceived);
}

// Nothing more waits (EAGAIN), or the connection cannot be had now (no handles or
// memory left): the notifier rests a while, as the waiting connection would keep
// it firing.
void ModellerListener::restAccepting(int error)
{
    if (error == EAGAIN || error == EWOULDBLOCK)
        return;
    m_pending->setEnabled(false);
    m_diagnostics.log(QStringLiteral("Accepting failed: %1").arg(QString::fromLocal8Bit(std::strerror(error))));
    m_acceptRetry.start();
}
