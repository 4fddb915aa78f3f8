#pragma once

#include "entityfiles/CompoundFile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The one MOF file the modeller is reading: its compound file and "Objects" stream,
// handed out record by record in stream order. The records carry no meaning here.
// Every declared length is limited to what the stream still holds, so a damaged
// file can neither overrun a buffer nor make the reader allocate more than the file.
class MofStreamReader
{
public:
    enum class OpenResult { Opened, NotACompoundFile, NoObjectsStream };

    // Releases a file that is still open before opening the next one.
    OpenResult open(const std::string &path);
    void close();
    bool isOpen() const { return m_file.hasStream(); }

    // The next integer record (little-endian, signed); 0 when no file is open or
    // fewer than 4 bytes remain.
    std::int32_t readInteger();
    // The next text record's bytes before its first zero byte; valid until the next
    // call. Empty when no file is open or the length is not positive.
    std::string_view readText();
    // Copies the next picture record into a new file at the path, replacing an
    // existing one. When the file cannot be created nothing is written, but the
    // record is consumed all the same so that the caller stays in step. Without an
    // open file nothing happens.
    void extractPicture(const std::string &path);

private:
    // A declared length, limited to 0 .. the bytes left in the stream.
    std::uint64_t boundedLength(std::int32_t declared) const;

    CompoundFile m_file;
    std::vector<char> m_textBuffer;
};
