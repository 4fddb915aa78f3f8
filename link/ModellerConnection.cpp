#include "link/ModellerConnection.h"

#include "link/LinkDiagnostics.h"
#include "link/SocketLinger.h"

#include <QPointer>
#include <QTcpSocket>

ModellerConnection::ModellerConnection(QTcpSocket *socket, LinkDiagnostics &diagnostics,
                                       QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_diagnostics(diagnostics)
{
    m_socket->setParent(this);
    setSocketLinger(*m_socket, true, 0);
    connect(m_socket, &QTcpSocket::readyRead, this, &ModellerConnection::WSocketServerDataAvailable);
    connect(m_socket, &QTcpSocket::disconnected, this, &ModellerConnection::WSocketServerSessionClosed);
    m_diagnostics.log(QStringLiteral("Connected with ") + m_socket->peerAddress().toString());
}

void ModellerConnection::WSocketServerDataAvailable()
{
    // A command may run a nested event loop (a language file, a redraw); the lines are
    // taken from the socket first, so a release during it finds nothing half read.
    // The modeller may also close the connection during such a loop, which releases
    // this object there: the remaining lines are then dropped with it.
    const QList<QByteArray> lines = m_lines.feed(m_socket->readAll());
    const QPointer<ModellerConnection> alive(this);
    for (const QByteArray &line : lines) {
        if (!alive)
            return;
        if (const auto command = ModellerCommand::fromLine(line))
            emit commandReceived(*command);
    }
}

void ModellerConnection::WSocketServerSessionClosed()
{
    m_diagnostics.log(QStringLiteral("Disconnected"));
    deleteLater();
}
