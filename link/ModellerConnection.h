#pragma once

#include "link/ModellerCommand.h"
#include "link/ModellerLineSplitter.h"

#include <QObject>

class LinkDiagnostics;
class QTcpSocket;

// One connection that the modeller opened to the editor's listener: its bytes are cut
// into "xxx" lines and every line is handed on as a command. The connection closes
// abortively. When the modeller closes it, the object releases itself after the close
// event has returned, never inside it.
class ModellerConnection : public QObject
{
    Q_OBJECT

public:
    // Takes over the accepted socket.
    ModellerConnection(QTcpSocket *socket, LinkDiagnostics &diagnostics, QObject *parent);

signals:
    void commandReceived(const ModellerCommand &command);

private:
    void WSocketServerDataAvailable();
    void WSocketServerSessionClosed();

    QTcpSocket *m_socket;
    LinkDiagnostics &m_diagnostics;
    ModellerLineSplitter m_lines;
};
