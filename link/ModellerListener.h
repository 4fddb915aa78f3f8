#pragma once

#include "link/ModellerCommand.h"

#include <QObject>
#include <QTcpServer>

class LinkDiagnostics;

// `WSocketServer`, the editor's listener on port 5200 of the loopback address, where the
// modeller connects to send its commands. It keeps listening, so several modeller
// connections can be open at once; each is served alike.
class ModellerListener : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 Port = 5200;
    static constexpr int Backlog = 5;

    explicit ModellerListener(LinkDiagnostics &diagnostics, QObject *parent = nullptr);

    // False when the port cannot be had (for example because it is in use).
    bool start();
    // Stops listening and drops the open modeller connections.
    void close();

signals:
    void commandReceived(const ModellerCommand &command);

private:
    void WSocketServerSessionAvailable();

    LinkDiagnostics &m_diagnostics;
    QTcpServer m_server;
};
