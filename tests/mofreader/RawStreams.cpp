/*
 * Builds little-endian records and stores them as one stream of a compound file. Texts and
 * pictures both start with a four-byte length; a text counts its closing zero byte, so "ab" has
 * length 3.
 */
#include "tests/mofreader/RawStreams.h"

#include "entityfiles/CompoundFile.h"

#include <QFile>
#include <QtEndian>

namespace RawStreams {

QByteArray integer(qint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray text(const QByteArray &bytes)
{
    return integer(qint32(bytes.size() + 1)) + bytes + '\0';
}

QByteArray picture(const QByteArray &bytes)
{
    return integer(qint32(bytes.size())) + bytes;
}

bool writeCompoundFile(const QString &path, const QByteArray &stream, const char *streamName)
{
    CompoundFile file;
    return file.create(QFile::encodeName(path).toStdString(), streamName)
           && file.write(stream.constData(), std::size_t(stream.size())) && file.close();
}

} // namespace RawStreams
