/*
 * Joins the two connections: outgoing messages are built in the shared send buffer and leave
 * through the client, while commands that reach the listener come back out as signals.
 */
#include "link/ModellerLink.h"

#include "link/LinkDiagnostics.h"
#include "link/LinkMessages.h"

ModellerLink::ModellerLink(QByteArray &sendBuffer, LinkDiagnostics &diagnostics, QObject *parent)
    : QObject(parent)
    , m_sendBuffer(sendBuffer)
    , m_diagnostics(diagnostics)
    , m_listener(diagnostics)
    , m_client(diagnostics)
{
    connect(&m_client, &ModellerClient::connectionAttemptBegun, this,
            &ModellerLink::connectionAttemptBegun);
    connect(&m_listener, &ModellerListener::commandReceived, this, &ModellerLink::dispatch);
}

bool ModellerLink::start()
{
    // A listener that cannot open does not keep the client from starting; the failure shows only
    // in the result.
    const bool listening = m_listener.start();
    m_client.start();
    return listening;
}

void ModellerLink::close()
{
    m_client.close();
    m_listener.close();
}

void ModellerLink::SendTextMessage(int code, const QString &text)
{
    LinkMessages::buildTextMessage(m_sendBuffer, code, text);
    SendLinkMessage();
}

void ModellerLink::SendWindowHandle(quint32 handle)
{
    LinkMessages::buildWindowHandleMessage(m_sendBuffer, handle);
    SendLinkMessage();
}

void ModellerLink::SendCodeMessage(int code)
{
    LinkMessages::buildCodeMessage(m_sendBuffer, code);
    SendLinkMessage();
}

void ModellerLink::SendLinkMessage()
{
    // The message is logged only after a successful send, and its text is read back from the same
    // buffer.
    if (!m_client.send(m_sendBuffer))
        return;
    m_diagnostics.log(QStringLiteral("Send OK"));
    m_diagnostics.log(LinkMessages::logText(m_sendBuffer));
}

void ModellerLink::dispatch(const ModellerCommand &command)
{
    // A language command that ended before its number falls through to the log, so
    // languageChangeRequested is emitted only with a number that the line really held.
    if (command.code == ModellerCommand::HighlightStates)
        emit highlightRequested(command);
    else if (command.code == ModellerCommand::ChangeLanguage && command.languageNumber)
        emit languageChangeRequested(*command.languageNumber);
    else
        m_diagnostics.log(QStringLiteral("Ήρθε το:") + QString::number(command.code));
}
