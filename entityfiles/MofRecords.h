#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>

class CompoundFile;

// Where pictures of one stored name go, with what a reader last gave them:
// combinations repeat a few names and pictures many times.
struct PictureTarget
{
    QString path;
    QString extracted; // the path last returned for it, null before
    QByteArray content; // the bytes of that picture, when it was a small one
};

// The record stream of a MOF entity file, without alignment: an integer is 4 bytes,
// signed and little-endian; a text is an integer L and L bytes, Windows-1253 and a
// closing zero byte; a picture is an integer S and the S bytes of a picture file.
// Both sides buffer, since the stream is made of many tiny records, and both throw
// EntityFileError when a record cannot be written or read.

class MofRecordWriter
{
public:
    explicit MofRecordWriter(CompoundFile &file)
        : m_file(file)
    {
    }

    void writeInteger(qint32 value);
    void writeText(const QString &text);
    // The picture file's size and whole content.
    void writePicture(const QString &path);
    // Hands the buffered records to the file.
    void flush();

private:
    // Combinations repeat a few pictures many times; small ones are read once.
    const QByteArray &pictureContent(const QString &path);
    void append(const char *data, qsizetype size);
    void writeToFile(const char *data, qsizetype size);

    CompoundFile &m_file;
    QByteArray m_buffer;
    QHash<QString, QByteArray> m_pictures;
    qsizetype m_cachedBytes = 0;
};

// Every length is checked against the bytes left in the stream before anything is
// read or allocated, so a damaged file ends with an error, never with a runaway
// allocation.
class MofRecordReader
{
public:
    explicit MofRecordReader(CompoundFile &file)
        : m_file(file)
    {
    }

    qint32 readInteger();
    // Passes over count integers.
    void skipIntegers(qint64 count);
    // Texts are read whole, whatever their length; the text ends at its first zero.
    QString readText();
    // The text's Windows-1253 bytes before its first zero, into bytes (whose memory is
    // reused from call to call).
    void readTextBytes(QByteArray &bytes);
    // Copies the next picture record into the file at path, created or replaced, and
    // returns path. When this reader has already written different bytes there, the
    // picture goes to the first numbered name beside it instead (name_2.ext,
    // name_3.ext ...), whose path is returned, so two pictures never end as one.
    QString extractPicture(const QString &path);
    // The same for target.path; a small picture of the very bytes last extracted for
    // the target is given the path they were given, without looking it up again.
    QString extractPicture(PictureTarget &target);
    std::uint64_t bytesLeft() const;

private:
    qint64 readLength(const char *what);
    void take(char *data, qint64 size);
    void fill();
    // The bytes of a picture, told apart by their size and hash.
    struct Fingerprint
    {
        qint64 size = 0;
        size_t hash = 0;
        bool operator==(const Fingerprint &) const = default;
    };
    // The path for a picture of that fingerprint: path, or a numbered one.
    QString pathFor(const QString &path, const Fingerprint &fingerprint);
    // Writes the small picture just read, unless it is there already.
    QString extractSmallPicture(const QString &path);
    QString extractLargePicture(const QString &path, qint64 size);
    static void writePictureFile(const QString &path, const QByteArray &content);
    void rememberWritten(const QString &path, QByteArray content);
    void forgetWritten(const QString &path);

    CompoundFile &m_file;
    QByteArray m_buffer;
    qsizetype m_next = 0; // first unread byte of m_buffer
    QByteArray m_picture; // the small picture being extracted
    // What this reader has written, by path.
    QHash<QString, Fingerprint> m_fingerprints;
    // The small pictures this reader has written, by path, up to a total size.
    QHash<QString, QByteArray> m_written;
    qsizetype m_writtenBytes = 0;
};
