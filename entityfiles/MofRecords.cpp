/*
 * Turns integers, texts and pictures into the byte records of a MOF stream and back, each side
 * holding up to 64 KiB between itself and the compound file. On the writing side everything passes
 * through append, and the caller must end with flush, since the last records otherwise stay in the
 * buffer. On the reading side take and skipIntegers move through the buffer and fill reloads it
 * once it is used up. Pictures read back become files: small ones are held in memory and compared
 * by content, large ones are streamed through a temporary file, and both get their name from
 * pathFor.
 */
#include "entityfiles/MofRecords.h"

#include "core/Cp1253.h"
#include "entityfiles/CompoundFile.h"
#include "entityfiles/EntityFileError.h"
#include "entityfiles/EntityFilePaths.h"

#include <QFile>
#include <QHashFunctions>
#include <QTemporaryFile>
#include <QtEndian>

#include <algorithm>
#include <limits>

namespace {

constexpr qsizetype BufferSize = 1 << 16;
// A picture of exactly 1 MiB still counts as small; one byte more makes it large, for the writer
// and the reader alike.
constexpr qsizetype CachedPictureLimit = 1 << 20;
constexpr qsizetype PictureCacheLimit = 32 << 20;

// The reason comes from the file object's current error text, so this must be called before
// another operation on that file changes it.
EntityFileError fileError(const char *action, const QFile &file)
{
    return EntityFileError(QStringLiteral("Cannot %1 file \"%2\". %3")
                               .arg(QLatin1String(action), file.fileName(), file.errorString()));
}

} // namespace

void MofRecordWriter::writeInteger(qint32 value)
{
    const qint32 little = qToLittleEndian(value);
    append(reinterpret_cast<const char *>(&little), sizeof little);
}

void MofRecordWriter::writeText(const QString &text)
{
    // The stored length includes the closing zero: "abc" is written as 4 and four bytes, and an
    // empty text as 1 and a single zero byte.
    const QByteArray bytes = Cp1253::encode(text) + '\0';
    writeInteger(qint32(bytes.size()));
    append(bytes.constData(), bytes.size());
}

void MofRecordWriter::writePicture(const QString &path)
{
    const QByteArray &content = pictureContent(path);
    writeInteger(qint32(content.size()));
    append(content.constData(), content.size());
}

// The reference points into the cache and holds only until the next call, which may empty the
// cache or move its entries.
const QByteArray &MofRecordWriter::pictureContent(const QString &path)
{
    const auto cached = m_pictures.constFind(path);
    if (cached != m_pictures.constEnd())
        return *cached;
    QFile picture(path);
    if (!picture.open(QIODevice::ReadOnly))
        throw fileError("open", picture);
    // The record's length field is a signed 32-bit integer, so a larger size could not be stored
    // in it.
    if (picture.size() > std::numeric_limits<qint32>::max())
        throw EntityFileError(QStringLiteral("The picture \"%1\" is too large.").arg(path));
    QByteArray content = picture.readAll();
    // A read error makes readAll return fewer bytes without any other sign, so the sizes are
    // compared before the content is cached.
    if (content.size() != picture.size())
        throw fileError("read", picture);
    // The cache is emptied before a large picture, or before one that would make it grow
    // past its limit, so it holds the last large picture at most besides small ones.
    if (content.size() > CachedPictureLimit || m_cachedBytes + content.size() > PictureCacheLimit) {
        m_pictures.clear();
        m_cachedBytes = 0;
    }
    m_cachedBytes += content.size();
    return *m_pictures.insert(path, std::move(content));
}

void MofRecordWriter::append(const char *data, qsizetype size)
{
    // Flushing first keeps the records in order. A block of 64 KiB or more written directly below
    // also finds the buffer empty, because any buffered byte would have pushed the sum past the
    // limit.
    if (m_buffer.size() + size > BufferSize)
        flush();
    if (size >= BufferSize)
        writeToFile(data, size);
    else
        m_buffer.append(data, size);
}

void MofRecordWriter::flush()
{
    writeToFile(m_buffer.constData(), m_buffer.size());
    m_buffer.clear();
}

void MofRecordWriter::writeToFile(const char *data, qsizetype size)
{
    if (!m_file.write(data, size_t(size)))
        throw EntityFileError(QString::fromStdString(m_file.errorString()));
}

qint32 MofRecordReader::readInteger()
{
    // Most integers lie whole in the buffer.
    if (m_buffer.size() - m_next >= 4) {
        const qint32 value = qFromLittleEndian<qint32>(m_buffer.constData() + m_next);
        m_next += 4;
        return value;
    }
    // The integer straddles the end of the buffer: with 2 bytes left, take copies those, refills
    // and copies the other 2.
    char bytes[4];
    take(bytes, sizeof bytes);
    return qFromLittleEndian<qint32>(bytes);
}

void MofRecordReader::skipIntegers(qint64 count)
{
    qint64 size = 4 * count;
    // Checked before anything moves: 3 integers with 10 bytes left need 12, so the call throws and
    // the position stays where it was.
    if (count < 0 || std::uint64_t(size) > bytesLeft())
        throw EntityFileError::damaged(QStringLiteral("The stream ends early."));
    while (size > 0) {
        if (m_next == m_buffer.size())
            fill();
        const qint64 part = std::min<qint64>(size, m_buffer.size() - m_next);
        m_next += part;
        size -= part;
    }
}

QString MofRecordReader::readText()
{
    QByteArray bytes;
    readTextBytes(bytes);
    return Cp1253::decode(bytes);
}

void MofRecordReader::readTextBytes(QByteArray &bytes)
{
    const qint64 length = readLength("text");
    bytes.resize(length);
    // The whole stored length is consumed even when a zero comes early, so the next record is
    // found at the right place; only the returned bytes are cut.
    take(bytes.data(), length);
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.resize(zero);
}

// Like the writer's cache, emptied rather than let grow past its limit.
void MofRecordReader::rememberWritten(const QString &path, QByteArray content)
{
    // An entry being replaced is taken out first, or its bytes would stay in the total. Emptying
    // the cache leaves m_fingerprints alone, so names are still resolved correctly and the only
    // cost is writing a file again.
    forgetWritten(path);
    if (m_writtenBytes + content.size() > PictureCacheLimit) {
        m_written.clear();
        m_writtenBytes = 0;
    }
    m_writtenBytes += content.size();
    m_written.insert(path, std::move(content));
}

void MofRecordReader::forgetWritten(const QString &path)
{
    const auto written = m_written.constFind(path);
    if (written == m_written.constEnd())
        return;
    m_writtenBytes -= written->size();
    m_written.erase(written);
}

QString MofRecordReader::extractPicture(const QString &path)
{
    // The null extracted path means there is no earlier picture to compare with, so this always
    // takes the full way.
    PictureTarget target{path, {}, {}};
    return extractPicture(target);
}

QString MofRecordReader::extractPicture(PictureTarget &target)
{
    const qint64 size = readLength("picture");
    if (size > CachedPictureLimit) {
        // The bytes of a large picture are not kept, so the path is reset; otherwise the next
        // small picture could be matched against content older than the last extraction.
        target.extracted = QString();
        return extractLargePicture(target.path, size);
    }
    m_picture.resize(size);
    take(m_picture.data(), size);
    if (!target.extracted.isNull() && target.content == m_picture)
        return target.extracted;
    // The path is set before the content and only after success: if the extraction throws, the
    // target keeps its earlier, matching pair.
    target.extracted = extractSmallPicture(target.path);
    target.content = m_picture;
    return target.extracted;
}

QString MofRecordReader::extractSmallPicture(const QString &path)
{
    const qint64 size = m_picture.size();
    // Combinations repeat a few pictures many times: a file that this reader has
    // already written with the same bytes is not written again. The bytes written at
    // a path are those its fingerprint names, so a path holding these very bytes is
    // the one they would be given.
    const auto same = m_written.constFind(path);
    if (same != m_written.constEnd() && *same == m_picture)
        return path;
    const QString target = pathFor(path, {size, qHashBits(m_picture.constData(), size_t(size))});
    // Looked up a second time because pathFor may have chosen a numbered name, under which the
    // same bytes may already lie.
    const auto written = m_written.constFind(target);
    if (written != m_written.constEnd() && *written == m_picture)
        return target;
    writePictureFile(target, m_picture);
    // This constructor copies the bytes, so the cache does not share the buffer that the next
    // picture is read into.
    rememberWritten(target, QByteArray(m_picture.constData(), m_picture.size()));
    return target;
}

QString MofRecordReader::pathFor(const QString &path, const Fingerprint &fingerprint)
{
    // Say a.png is taken by picture A. Picture B finds it known with another fingerprint, tries
    // a_2.png, finds it free and claims it; when B comes again, the same walk ends at a_2.png by
    // equality. Each candidate is built from the original path, so the numbers do not pile up. The
    // name is claimed before its file is written.
    QString target = path;
    for (int n = 2;; ++n) {
        const auto known = m_fingerprints.constFind(target);
        if (known == m_fingerprints.cend()) {
            m_fingerprints.insert(target, fingerprint);
            return target;
        }
        if (*known == fingerprint)
            return target;
        target = NumberedFileName(path, n);
    }
}

// A large picture is copied in pieces into a file of its own beside the target, and
// takes its name once its bytes, and so the name it needs, are known.
QString MofRecordReader::extractLargePicture(const QString &path, qint64 size)
{
    // The temporary file lies in the target's folder, so the later rename stays within one file
    // system. Until auto-removal is switched off, any exception deletes it.
    QTemporaryFile part(path + QStringLiteral(".XXXXXX"));
    if (!part.open())
        throw fileError("create", part);
    QByteArray chunk(BufferSize, Qt::Uninitialized);
    size_t hash = 0;
    for (qint64 left = size; left > 0;) {
        const qint64 piece = std::min<qint64>(left, chunk.size());
        take(chunk.data(), piece);
        // The hash is chained over pieces of fixed size, so equal pictures get equal hashes. Small
        // pictures are hashed in one go, but the two kinds never share a size and so cannot be
        // mistaken for each other.
        hash = qHashBits(chunk.constData(), size_t(piece), hash);
        if (part.write(chunk.constData(), piece) != piece)
            throw fileError("write", part);
        left -= piece;
    }
    const QString target = pathFor(path, {size, hash});
    forgetWritten(target);
    // Qt's rename does not replace an existing file, so the old one has to go first.
    QFile::remove(target);
    if (!part.rename(target))
        throw fileError("create", part);
    // Without this the destructor would delete the picture under its new name.
    part.setAutoRemove(false);
    return target;
}

void MofRecordReader::writePictureFile(const QString &path, const QByteArray &content)
{
    QFile target(path);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw fileError("create", target);
    if (target.write(content) != content.size())
        throw fileError("write", target);
}

std::uint64_t MofRecordReader::bytesLeft() const
{
    // Buffered bytes have already left the file's count, so both parts are added: 100 unread here
    // and 900 in the file make 1000.
    return std::uint64_t(m_buffer.size() - m_next) + m_file.sizeLeft();
}

qint64 MofRecordReader::readLength(const char *what)
{
    // The length's own 4 bytes are consumed first, so the limit is what can really follow. The
    // sign is tested before the conversion to unsigned.
    const qint32 stored = readInteger();
    if (stored < 0 || std::uint64_t(stored) > bytesLeft()) {
        throw EntityFileError::damaged(
            QStringLiteral("A %1 of %2 bytes does not fit in the %3 bytes left.")
                .arg(QLatin1String(what))
                .arg(stored)
                .arg(bytesLeft()));
    }
    return stored;
}

void MofRecordReader::take(char *data, qint64 size)
{
    // With this check passed, each fill in the loop has at least one byte to deliver, so the loop
    // always advances.
    if (std::uint64_t(size) > bytesLeft())
        throw EntityFileError::damaged(QStringLiteral("The stream ends early."));
    while (size > 0) {
        if (m_next == m_buffer.size())
            fill();
        const qint64 part = std::min<qint64>(size, m_buffer.size() - m_next);
        std::copy_n(m_buffer.constData() + m_next, part, data);
        m_next += part;
        data += part;
        size -= part;
    }
}

// Overwrites the buffer, so it may be called only when every byte in it has been used. After a
// failed read the buffer is empty and m_next is 0, which keeps the unread count from going
// negative.
void MofRecordReader::fill()
{
    const qsizetype size = qsizetype(std::min<std::uint64_t>(m_file.sizeLeft(), BufferSize));
    m_buffer.resize(size);
    m_next = 0;
    if (!m_file.read(m_buffer.data(), size_t(size))) {
        m_buffer.clear();
        throw EntityFileError::damaged(QString::fromStdString(m_file.errorString()));
    }
}
