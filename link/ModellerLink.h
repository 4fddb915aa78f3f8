#pragma once

#include "core/LinkMessageSender.h"
#include "link/ModellerClient.h"
#include "link/ModellerCommand.h"
#include "link/ModellerListener.h"

#include <QByteArray>
#include <QObject>

class LinkDiagnostics;

// The editor's two connections with the modeller and the senders of its messages. Each
// message is built in the send buffer and handed to the client connection at once; while
// that is not connected (always in standalone mode, where nothing is started) the message
// is dropped: there is no queue and no retry.
class ModellerLink : public QObject, public LinkMessageSender
{
    Q_OBJECT

public:
    // sendBuffer and diagnostics must outlive the link.
    ModellerLink(QByteArray &sendBuffer, LinkDiagnostics &diagnostics, QObject *parent = nullptr);

    // The start in modeller mode: the listener first (false when it cannot be opened),
    // then the client's lookup of "localhost".
    bool start();
    // Stops both connections; messages are dropped from then on.
    void close();
    bool isConnected() const { return m_client.isConnected(); }

    void SendTextMessage(int code, const QString &text) override;
    void SendWindowHandle(quint32 handle);
    // A message that is its code alone: test ended, editor closing.
    void SendCodeMessage(int code);
    // Sends the send buffer when the client connection is up.
    void SendLinkMessage();

signals:
    // The client's lookup succeeded and a connection attempt began.
    void connectionAttemptBegun();
    // Command 5: select the combination of the command's pairs.
    void highlightRequested(const ModellerCommand &command);
    // Command 69: apply the language with this number.
    void languageChangeRequested(int number);

private:
    // Commands the editor does not know are only logged.
    void dispatch(const ModellerCommand &command);

    QByteArray &m_sendBuffer;
    LinkDiagnostics &m_diagnostics;
    ModellerListener m_listener;
    ModellerClient m_client;
};
