/*
 * Reads records from one stream whose position every read advances, so callers must request them
 * in stored order. A text or picture is an integer length followed by that many bytes, which is
 * why both start with readInteger.
 */
#include "mofreader/MofStreamReader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

namespace {

const char ObjectsStreamName[] = "Objects";
// Pictures are copied through this much memory at a time, whatever their size.
constexpr std::size_t PictureChunkSize = 64 * 1024;

struct FileCloser
{
    void operator()(std::FILE *file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

} // namespace

MofStreamReader::OpenResult MofStreamReader::open(const std::string &path)
{
    if (!m_file.open(path))
        return OpenResult::NotACompoundFile;
    if (!m_file.openStream(ObjectsStreamName)) {
        m_file.close();
        return OpenResult::NoObjectsStream;
    }
    return OpenResult::Opened;
}

void MofStreamReader::close()
{
    m_file.close();
}

std::int32_t MofStreamReader::readInteger()
{
    std::array<unsigned char, 4> bytes{};
    if (!isOpen() || !m_file.read(bytes.data(), bytes.size()))
        return 0;
    // Built from single bytes so that the host's byte order does not matter: 2C 01 00 00 gives 44
    // + 256 = 300.
    const std::uint32_t value = std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8
                                | std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24;
    return static_cast<std::int32_t>(value);
}

// The whole declared length is consumed even when a zero byte comes earlier: length 5 with "ab", a
// zero and "cd" returns "ab", and the next record still starts in the right place.
std::string_view MofStreamReader::readText()
{
    const std::uint64_t length = boundedLength(readInteger());
    m_textBuffer.resize(length);
    if (!m_file.read(m_textBuffer.data(), m_textBuffer.size()))
        return {};
    const auto end = std::find(m_textBuffer.begin(), m_textBuffer.end(), '\0');
    return std::string_view(m_textBuffer.data(), std::size_t(end - m_textBuffer.begin()));
}

void MofStreamReader::extractPicture(const std::string &path)
{
    if (!isOpen())
        return;
    // A length of 0 still creates or empties the target file; only the loop is skipped.
    std::uint64_t left = boundedLength(readInteger());
    FileHandle target(std::fopen(path.c_str(), "w+b"));
    std::vector<char> chunk(std::min<std::uint64_t>(left, PictureChunkSize));
    while (left > 0) {
        // The last chunk may be shorter: 150000 bytes are copied as 65536, 65536 and 18928.
        const std::size_t size = std::min<std::uint64_t>(left, chunk.size());
        if (!m_file.read(chunk.data(), size))
            return;
        if (target)
            std::fwrite(chunk.data(), 1, size, target.get());
        left -= size;
    }
}

std::uint64_t MofStreamReader::boundedLength(std::int32_t declared) const
{
    // Tested before the unsigned cast, which would turn -1 into a huge number and so claim the
    // rest of the stream.
    if (declared <= 0)
        return 0;
    return std::min<std::uint64_t>(std::uint64_t(declared), m_file.sizeLeft());
}
