/*
 * Keeps the partial line and the unconfirmed "x" bytes between calls, so a line end split over two
 * reads is still found.
 */
#include "link/ModellerLineSplitter.h"

namespace {

constexpr char LineEndByte = 'x';
constexpr int LineEndLength = 3;

} // namespace

QList<QByteArray> ModellerLineSplitter::feed(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    for (const char byte : bytes) {
        if (byte == LineEndByte) {
            // Three in a row end the line at once: "abxxxx" gives "ab" and leaves one "x" pending
            // for the next line.
            if (++m_pendingX == LineEndLength) {
                lines.append(m_line);
                m_line.clear();
                m_pendingX = 0;
            }
            continue;
        }
        // The "x" bytes held back were not a line end after all.
        for (; m_pendingX > 0; --m_pendingX)
            keep(LineEndByte);
        keep(byte);
    }
    return lines;
}

void ModellerLineSplitter::keep(char byte)
{
    if (m_line.size() < BufferSize)
        m_line.append(byte);
}
