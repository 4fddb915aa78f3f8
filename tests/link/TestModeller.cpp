/*
 * Plays the modeller for the tests: a server that gathers what the editor sends, and helpers that
 * send commands to the editor's listener over other sockets. Bytes from every accepted connection
 * go into one buffer, and the connection count only grows, so a reconnect shows as a higher
 * number. The waits run the event loop, which is what lets accept and the read handler work.
 */
#include "tests/link/TestModeller.h"

#include <QTest>

TestModeller::~TestModeller()
{
    stopListening();
}

bool TestModeller::listen()
{
    // A unique connection lets listen() be called again after stopListening() without accept
    // running twice per signal.
    connect(&m_server, &QTcpServer::newConnection, this, &TestModeller::accept, Qt::UniqueConnection);
    return m_server.listen(QHostAddress::LocalHost, EditorClientPort);
}

void TestModeller::stopListening()
{
    m_server.close();
    dropConnections();
}

void TestModeller::dropConnections()
{
    for (QTcpSocket *socket : std::as_const(m_accepted)) {
        // The read handler is removed first, so closing cannot add more bytes to the record.
        socket->disconnect(this);
        socket->close();
        socket->deleteLater();
    }
    m_accepted.clear();
}

bool TestModeller::editorConnected() const
{
    for (const QTcpSocket *socket : m_accepted) {
        if (socket->state() == QAbstractSocket::ConnectedState)
            return true;
    }
    return false;
}

bool TestModeller::waitForConnections(int count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return m_connectionCount >= count; }, timeoutMs);
}

bool TestModeller::waitForReceived(qsizetype size, int timeoutMs)
{
    return QTest::qWaitFor([&] { return m_received.size() >= size; }, timeoutMs);
}

bool TestModeller::waitForReceivedContaining(const QByteArray &bytes, int timeoutMs)
{
    return QTest::qWaitFor([&] { return m_received.contains(bytes); }, timeoutMs);
}

bool TestModeller::waitForEditorConnected(int timeoutMs)
{
    return QTest::qWaitFor([&] { return editorConnected(); }, timeoutMs);
}

// True at once if no connection was accepted yet, so wait for the editor to connect first.
bool TestModeller::waitForEditorClosed(int timeoutMs)
{
    return QTest::qWaitFor([&] { return !editorConnected(); }, timeoutMs);
}

std::unique_ptr<QTcpSocket> TestModeller::connectToEditor()
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, EditorListenerPort);
    // Blocks without running the event loop; the system completes the connection before the editor
    // accepts it.
    if (!socket->waitForConnected(5000))
        return nullptr;
    return socket;
}

void TestModeller::sendBytes(QTcpSocket &socket, const QByteArray &bytes)
{
    socket.write(bytes);
    socket.flush();
}

void TestModeller::sendLine(QTcpSocket &socket, const QByteArray &line)
{
    // Three x end a line: 45 03 is sent as 45 03 78 78 78.
    sendBytes(socket, line + "xxx");
}

void TestModeller::accept()
{
    // One signal can stand for several pending connections.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        ++m_connectionCount;
        m_accepted.append(socket);
        connect(socket, &QTcpSocket::readyRead, this,
                [this, socket] { m_received += socket->readAll(); });
    }
}
