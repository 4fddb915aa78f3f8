/*
 * Keeps a TCP connection to the modeller on this machine and renews it when it fails or is lost.
 * start() looks up the host, the lookup's result begins the connection, and the socket's signals
 * then drive the rest. m_attempting and m_established tell a failed attempt from a lost
 * connection; both end in sessionClosed(), which arms the timer that runs start() again. A failed
 * lookup arms no retry, and close() ends the cycle for good, since nothing resets m_closing.
 */
#include "link/ModellerClient.h"

#include "core/Cp1253.h"
#include "link/LinkDiagnostics.h"
#include "link/SocketLinger.h"

namespace {

const QString HostName = QStringLiteral("localhost");
constexpr int GracefulLingerSeconds = 300;

// The modeller listens on the IPv4 loopback; an IPv6 address is taken only when the
// lookup found nothing else.
QHostAddress preferredAddress(const QList<QHostAddress> &addresses)
{
    for (const QHostAddress &address : addresses) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address;
    }
    // The list must not be empty; the lookup handler checks that before calling.
    return addresses.first();
}

} // namespace

ModellerClient::ModellerClient(LinkDiagnostics &diagnostics, QObject *parent)
    : QObject(parent)
    , m_diagnostics(diagnostics)
{
    m_retryTimer.setSingleShot(true);
    m_retryTimer.setInterval(RetryDelayMs);
    connect(&m_retryTimer, &QTimer::timeout, this, &ModellerClient::start);
    connect(&m_socket, &QTcpSocket::connected, this, &ModellerClient::WSocket1SessionConnected);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &ModellerClient::WSocket1SessionFailed);
    connect(&m_socket, &QTcpSocket::disconnected, this, &ModellerClient::WSocket1SessionClosed);
    connect(&m_socket, &QTcpSocket::readyRead, this, &ModellerClient::WSocket1DataAvailable);
}

ModellerClient::~ModellerClient()
{
    // The diagnostics may be gone already: a destroyed client reports nothing.
    m_socket.disconnect(this);
    close();
}

void ModellerClient::start()
{
    if (m_closing)
        return;
    // The id is kept so that close() can abort a lookup still under way.
    m_lookupId = QHostInfo::lookupHost(HostName, this, &ModellerClient::WSocket1DnsLookupDone);
}

void ModellerClient::close()
{
    // Set before the socket is closed: the disconnection that follows reaches sessionClosed(),
    // which would otherwise start the retry timer.
    m_closing = true;
    m_retryTimer.stop();
    if (m_lookupId >= 0)
        QHostInfo::abortHostLookup(m_lookupId);
    m_lookupId = -1;
    m_attempting = false;
    m_socket.flush();
    m_socket.close();
}

bool ModellerClient::isConnected() const
{
    return m_socket.state() == QAbstractSocket::ConnectedState;
}

// Bytes offered without a connection are dropped, not kept for the next one. True means the socket
// took the bytes, not that the modeller has read them.
bool ModellerClient::send(const QByteArray &bytes)
{
    if (!isConnected())
        return false;
    if (m_socket.write(bytes) < 0) {
        m_diagnostics.log(QStringLiteral("Exception during TWSocket. Send: ") + m_socket.errorString());
        return false;
    }
    return true;
}

void ModellerClient::WSocket1DnsLookupDone(const QHostInfo &host)
{
    m_lookupId = -1;
    if (host.error() != QHostInfo::NoError || host.addresses().isEmpty()) {
        // A failed lookup is final: the modeller's machine has no "localhost".
        m_diagnostics.beep();
        m_diagnostics.log(QStringLiteral("Σφάλμα DNS. Error #") + QString::number(host.error()));
        return;
    }
    emit connectionAttemptBegun();
    // Set before connecting, so that an error raised during the call already counts as a failed
    // attempt.
    m_attempting = true;
    m_socket.connectToHost(preferredAddress(host.addresses()), Port);
}

void ModellerClient::WSocket1SessionConnected()
{
    m_attempting = false;
    m_established = true;
    m_diagnostics.log(QStringLiteral("Η σύνδεση με τον modeller είναι επιτυχής"));
    setSocketLinger(m_socket, false, GracefulLingerSeconds);
}

void ModellerClient::WSocket1SessionFailed(QAbstractSocket::SocketError error)
{
    // Errors of an established connection end in its disconnection, handled there.
    if (!m_attempting)
        return;
    m_attempting = false;
    m_diagnostics.log(QStringLiteral("Η σύνδεση δεν είναι εφικτή. Error #") + QString::number(error));
    sessionClosed();
}

void ModellerClient::WSocket1SessionClosed()
{
    // Only a connection that was really made is handled here; a failed attempt has already gone
    // through WSocket1SessionFailed.
    if (!m_established)
        return;
    m_established = false;
    sessionClosed();
}

void ModellerClient::sessionClosed()
{
    m_diagnostics.log(QStringLiteral("Αποσύνδεση από server!"));
    if (!m_closing)
        m_retryTimer.start();
}

void ModellerClient::WSocket1DataAvailable()
{
    // Takes whatever has arrived so far, so one log line may hold part of a message or several
    // together.
    m_diagnostics.log(QStringLiteral(">>> ") + Cp1253::decode(m_socket.readAll()));
}
