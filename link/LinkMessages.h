#pragma once

#include <QByteArray>
#include <QString>

// The editor's messages to the modeller, as bytes: the byte 1, the code, then the
// code's payload. Messages follow each other on the stream without a separator.
namespace LinkMessages {

// The codes without a library name; the library notices are LinkMessageSender's.
enum Code : int { TestStarted = 2, TestEnded = 3, EditorClosing = 6, WindowHandle = 18 };

inline constexpr char MessageStart = 1;

// The code followed by a text payload: L, the text's length in Windows-1253 bytes modulo
// 256, and exactly the first L of those bytes. A name of 300 bytes goes out as 44 bytes.
void buildTextMessage(QByteArray &buffer, int code, const QString &text);
// A message that is its code alone (test ended, editor closing).
void buildCodeMessage(QByteArray &buffer, int code);
// The window handle as an unsigned 32-bit number, least significant byte first.
void buildWindowHandleMessage(QByteArray &buffer, quint32 handle);

// The buffer as the diagnostic log shows it: Windows-1253 text up to its first zero byte.
QString logText(const QByteArray &buffer);

} // namespace LinkMessages
