#pragma once

#include <QByteArray>
#include <QHostInfo>
#include <QObject>
#include <QTcpSocket>
#include <QTimer>

class LinkDiagnostics;

// `WSocket1`, the editor's connection to the modeller on port 5100 of the address found
// for "localhost". After every close, of a connection or of a failed attempt, the lookup
// and the attempt begin again a second later, for as long as the editor runs; the pause
// keeps an editor whose modeller is not listening from spinning the processor.
class ModellerClient : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 Port = 5100;
    static constexpr int RetryDelayMs = 1000;

    explicit ModellerClient(LinkDiagnostics &diagnostics, QObject *parent = nullptr);
    ~ModellerClient() override;

    // Begins the name lookup of "localhost".
    void start();
    // Hands what is still queued to the system, closes the connection and stops retrying.
    void close();

    bool isConnected() const;
    // Hands the bytes to the socket; false (nothing sent) when not connected.
    // A failing send is logged.
    bool send(const QByteArray &bytes);

signals:
    // The lookup found an address and the connection attempt began.
    void connectionAttemptBegun();

private:
    void WSocket1DnsLookupDone(const QHostInfo &host);
    void WSocket1SessionConnected();
    void WSocket1SessionFailed(QAbstractSocket::SocketError error);
    void WSocket1SessionClosed();
    void WSocket1DataAvailable();
    // After an established connection and after a failed attempt alike.
    void sessionClosed();

    LinkDiagnostics &m_diagnostics;
    QTcpSocket m_socket;
    QTimer m_retryTimer;
    int m_lookupId = -1;
    bool m_attempting = false;
    bool m_established = false;
    bool m_closing = false;
};
