#pragma once

#include <QByteArray>
#include <QString>

// Hand-made record streams for the cases the editor's writer never produces
// (damaged lengths, missing streams), written into a compound file.
namespace RawStreams {

QByteArray integer(qint32 value);
// A text record as the editor writes it: L = size + 1, the bytes, one zero byte.
QByteArray text(const QByteArray &bytes);
QByteArray picture(const QByteArray &bytes);

// Writes a compound file whose root storage holds the bytes as one stream.
bool writeCompoundFile(const QString &path, const QByteArray &stream,
                       const char *streamName = "Objects");

} // namespace RawStreams
