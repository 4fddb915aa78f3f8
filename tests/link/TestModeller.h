#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

// The modeller's side of the link, for tests on 127.0.0.1: a server on port 5100 that
// records every byte the editor sends, and clients of the editor's port 5200 that send
// it command lines. Hold a ModellerPortsLock while one is in use.
class TestModeller : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 EditorClientPort = 5100;
    static constexpr quint16 EditorListenerPort = 5200;

    ~TestModeller() override;

    bool listen();
    // Closes the server and every connection the editor opened to it.
    void stopListening();
    // Closes the connections the editor opened, keeping the server.
    void dropConnections();

    const QByteArray &received() const { return m_received; }
    int connectionCount() const { return m_connectionCount; }
    // The editor's connection to the server is open and not closed by its peer.
    bool editorConnected() const;
    bool waitForConnections(int count, int timeoutMs = 5000);
    bool waitForReceived(qsizetype size, int timeoutMs = 5000);
    // Waits until the bytes received so far hold these bytes.
    bool waitForReceivedContaining(const QByteArray &bytes, int timeoutMs = 5000);
    bool waitForEditorConnected(int timeoutMs = 5000);
    // The editor closed every connection it opened to the server.
    bool waitForEditorClosed(int timeoutMs = 5000);

    // A connection to the editor's listener, connected; null when it fails.
    static std::unique_ptr<QTcpSocket> connectToEditor();
    // Writes the bytes and hands them to the system at once, so that they leave as a
    // packet of their own.
    static void sendBytes(QTcpSocket &socket, const QByteArray &bytes);
    static void sendLine(QTcpSocket &socket, const QByteArray &line);

private:
    void accept();

    QTcpServer m_server;
    QList<QTcpSocket *> m_accepted;
    QByteArray m_received;
    int m_connectionCount = 0;
};
