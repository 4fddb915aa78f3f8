#pragma once

#include "capture/media/FileStamp.h"

#include <QString>

#include <deque>
#include <memory>

class VideoDecoder;

// Keeps the decoders of recently closed files, so that closing a file and opening it
// again at once (the capture cycle does this for every frame) skips probing the file
// and opening the codec. A decoder is kept under the stamp its file had when it was
// opened, and a file whose stamp differs now is opened afresh, so a cached decoder
// never answers for different contents, even when the file was replaced while open.
class DecoderCache
{
public:
    DecoderCache();
    ~DecoderCache();

    // A cached decoder for the file as stamped, or a newly opened one; null with the
    // reason in error when FFmpeg cannot read the file. Stamp the file before this
    // call, so that a change during the open makes the stamp stale, never the decoder.
    std::unique_ptr<VideoDecoder> take(const FileStamp &stamp, QString &error);
    // Keeps the decoder of a closed device under the stamp it was taken with; the
    // oldest one goes when the cache is full.
    void give(const FileStamp &stamp, std::unique_ptr<VideoDecoder> decoder);

private:
    struct Entry
    {
        FileStamp stamp;
        std::unique_ptr<VideoDecoder> decoder;
    };

    static constexpr std::size_t Capacity = 4;
    std::deque<Entry> m_entries;
};
