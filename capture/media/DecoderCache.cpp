#include "capture/media/DecoderCache.h"

#include "capture/media/VideoDecoder.h"

#include <algorithm>

DecoderCache::DecoderCache() = default;
DecoderCache::~DecoderCache() = default;

std::unique_ptr<VideoDecoder> DecoderCache::take(const FileStamp &stamp, QString &error)
{
    // The one given back last: with two decoders of a file (the preview's and the
    // capture's), each device keeps taking its own, and with it its frames decoded ahead.
    const auto found = std::find_if(m_entries.rbegin(), m_entries.rend(),
                                    [&](const Entry &entry) { return entry.stamp == stamp; });
    if (found == m_entries.rend())
        return VideoDecoder::open(stamp.path, error);
    std::unique_ptr<VideoDecoder> decoder = std::move(found->decoder);
    m_entries.erase(std::next(found).base());
    return decoder;
}

void DecoderCache::give(const FileStamp &stamp, std::unique_ptr<VideoDecoder> decoder)
{
    m_entries.push_back({stamp, std::move(decoder)});
    if (m_entries.size() > Capacity)
        m_entries.pop_front();
}
