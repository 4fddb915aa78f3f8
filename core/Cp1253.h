#pragma once

#include <QByteArray>
#include <QString>

// Windows-1253 (Greek) text, the 8-bit code page of the entity files, the modeller
// link and language files written on Windows. The tables come from iconv once.
namespace Cp1253 {

// A character that Windows-1253 cannot hold becomes "?".
QByteArray encode(const QString &text);
// The first character of the text that Windows-1253 cannot hold (a surrogate pair as
// one), or the empty text when it can hold them all.
QString firstCharacterOutside(const QString &text);
// A byte that Windows-1253 leaves undefined becomes "?".
QString decode(const QByteArray &bytes);
QString decode(const char *bytes, qsizetype size);

// UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark is dropped),
// otherwise Windows-1253: text files made on Windows still read correctly.
QString decodeUtf8OrCp1253(const QByteArray &bytes);

} // namespace Cp1253

// Windows-1252 (Western European), the code page in which a translator's Windows
// saves the French, Portuguese, Spanish and English language files.
namespace Cp1252 {

// A byte that Windows-1252 leaves undefined becomes "?".
QString decode(const QByteArray &bytes);

// UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark is dropped),
// otherwise Windows-1252.
QString decodeUtf8OrCp1252(const QByteArray &bytes);

} // namespace Cp1252
