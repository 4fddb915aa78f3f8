#pragma once

#include <QDateTime>
#include <QString>

#include <deque>
#include <memory>

class VideoDecoder;

// Keeps the decoders of recently closed files, so that closing a file and opening it
// again at once (the capture cycle does this for every frame) skips probing the file
// and opening the codec. A file that changed since (size or time stamp) is opened
// afresh, so a cached decoder never answers for different contents.
class DecoderCache
{
public:
    DecoderCache();
    ~DecoderCache();

    // A cached decoder for the path, or a newly opened one; null with the reason in
    // error when FFmpeg cannot read the file.
    std::unique_ptr<VideoDecoder> take(const QString &path, QString &error);
    // Keeps the decoder of a closed device; the oldest one goes when the cache is full.
    void give(const QString &path, std::unique_ptr<VideoDecoder> decoder);

private:
    struct Entry
    {
        QString path;
        qint64 size = 0;
        QDateTime modified;
        std::unique_ptr<VideoDecoder> decoder;
    };

    static Entry describe(const QString &path);

    static constexpr std::size_t Capacity = 4;
    std::deque<Entry> m_entries;
};
