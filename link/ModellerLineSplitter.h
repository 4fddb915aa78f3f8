#pragma once

#include <QByteArray>
#include <QList>

// Cuts the byte stream of a modeller connection into lines that end with "xxx". A line
// may arrive in pieces; only its first BufferSize bytes are kept, the rest up to the
// line end is skipped, so an overlong line can neither grow memory nor spill into the
// next one.
class ModellerLineSplitter
{
public:
    static constexpr qsizetype BufferSize = 31000;

    // The lines completed by these bytes, without their line ends.
    QList<QByteArray> feed(const QByteArray &bytes);

private:
    void keep(char byte);

    QByteArray m_line;
    int m_pendingX = 0; // trailing "x" bytes that may start the line end
};
