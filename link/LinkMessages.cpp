/*
 * Builds each outgoing message in a buffer the caller supplies, replacing its former content, and
 * turns such a buffer into text for the log.
 */
#include "link/LinkMessages.h"

#include "core/Cp1253.h"

#include <QtEndian>

namespace LinkMessages {

namespace {

void startMessage(QByteArray &buffer, int code)
{
    buffer.clear();
    buffer.append(MessageStart);
    buffer.append(char(quint8(code)));
}

} // namespace

void buildTextMessage(QByteArray &buffer, int code, const QString &text)
{
    const QByteArray bytes = Cp1253::encode(text);
    // A text of exactly 256 bytes gives length 0, so no text bytes follow.
    const quint8 length = quint8(bytes.size() % 256);
    startMessage(buffer, code);
    buffer.append(char(length));
    buffer.append(bytes.left(length));
}

void buildCodeMessage(QByteArray &buffer, int code)
{
    startMessage(buffer, code);
}

void buildWindowHandleMessage(QByteArray &buffer, quint32 handle)
{
    startMessage(buffer, WindowHandle);
    char bytes[sizeof handle];
    qToLittleEndian(handle, bytes);
    buffer.append(bytes, sizeof bytes);
}

QString logText(const QByteArray &buffer)
{
    // Handle 0x00010203 is sent as 3, 2, 1, 0, so its log text ends before that last byte.
    const qsizetype zero = buffer.indexOf('\0');
    return Cp1253::decode(zero < 0 ? buffer : buffer.left(zero));
}

} // namespace LinkMessages
