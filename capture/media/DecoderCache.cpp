#include "capture/media/DecoderCache.h"

#include "capture/media/VideoDecoder.h"

#include <algorithm>

DecoderCache::DecoderCache() = default;
DecoderCache::~DecoderCache() = default;

std::unique_ptr<VideoDecoder> DecoderCache::take(const FileStamp &stamp, QString &error)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const Entry &entry) { return entry.stamp == stamp; });
    if (found == m_entries.end())
        return VideoDecoder::open(stamp.path, error);
    std::unique_ptr<VideoDecoder> decoder = std::move(found->decoder);
    m_entries.erase(found);
    return decoder;
}

void DecoderCache::give(const FileStamp &stamp, std::unique_ptr<VideoDecoder> decoder)
{
    m_entries.push_back({stamp, std::move(decoder)});
    if (m_entries.size() > Capacity)
        m_entries.pop_front();
}
