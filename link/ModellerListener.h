#pragma once

#include "link/ModellerCommand.h"

#include <QObject>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTimer>

#include <memory>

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
    // When a connection cannot be accepted (no file handles left, say), accepting
    // rests this long, so the waiting connection does not keep the processor busy
    // (QTcpServer would try again at once, for as long as the shortage lasts).
    static constexpr int AcceptRetryDelayMs = 250;

    explicit ModellerListener(LinkDiagnostics &diagnostics, QObject *parent = nullptr);

    // False when the port cannot be had (for example because it is in use).
    bool start();
    // Stops listening and drops the open modeller connections.
    void close();

signals:
    void commandReceived(const ModellerCommand &command);

private:
    void WSocketServerSessionAvailable();
    void serve(qintptr descriptor);
    void restAccepting(int error);

    LinkDiagnostics &m_diagnostics;
    QTcpServer m_server; // binds and listens; connections are accepted by the notifier
    std::unique_ptr<QSocketNotifier> m_pending;
    QTimer m_acceptRetry;
};
