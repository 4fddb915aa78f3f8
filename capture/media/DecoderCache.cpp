#include "capture/media/DecoderCache.h"

#include "capture/media/VideoDecoder.h"

#include <QFileInfo>

#include <algorithm>

DecoderCache::DecoderCache() = default;
DecoderCache::~DecoderCache() = default;

DecoderCache::Entry DecoderCache::describe(const QString &path)
{
    const QFileInfo info(path);
    Entry entry;
    entry.path = info.absoluteFilePath();
    entry.size = info.size();
    entry.modified = info.lastModified();
    return entry;
}

std::unique_ptr<VideoDecoder> DecoderCache::take(const QString &path, QString &error)
{
    const Entry wanted = describe(path);
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry &entry) {
        return entry.path == wanted.path && entry.size == wanted.size
               && entry.modified == wanted.modified;
    });
    if (found == m_entries.end())
        return VideoDecoder::open(path, error);
    std::unique_ptr<VideoDecoder> decoder = std::move(found->decoder);
    m_entries.erase(found);
    return decoder;
}

void DecoderCache::give(const QString &path, std::unique_ptr<VideoDecoder> decoder)
{
    Entry entry = describe(path);
    entry.decoder = std::move(decoder);
    m_entries.push_back(std::move(entry));
    if (m_entries.size() > Capacity)
        m_entries.pop_front();
}
