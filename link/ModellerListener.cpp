#include "link/ModellerListener.h"

#include "link/LinkDiagnostics.h"
#include "link/ModellerConnection.h"

#include <QTcpSocket>

ModellerListener::ModellerListener(LinkDiagnostics &diagnostics, QObject *parent)
    : QObject(parent)
    , m_diagnostics(diagnostics)
{
    m_server.setListenBacklogSize(Backlog);
    connect(&m_server, &QTcpServer::newConnection, this,
            &ModellerListener::WSocketServerSessionAvailable);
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
    return true;
}

void ModellerListener::close()
{
    m_server.close();
    qDeleteAll(findChildren<ModellerConnection *>(Qt::FindDirectChildrenOnly));
}

void ModellerListener::WSocketServerSessionAvailable()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        auto *connection = new ModellerConnection(socket, m_diagnostics, this);
        connect(connection, &ModellerConnection::commandReceived, this,
                &ModellerListener::commandReceived);
    }
}
