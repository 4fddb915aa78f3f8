#include "entityfiles/BlockOutput.h"

BlockOutput::BlockOutput(QIODevice &target, qsizetype blockSize)
    : m_target(target)
    , m_blockSize(blockSize)
{
    m_block.reserve(m_blockSize);
    // Unbuffered: the block is the buffer; a second one in QIODevice would copy twice.
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

BlockOutput::~BlockOutput()
{
    close();
}

bool BlockOutput::finish()
{
    if (isOpen()) {
        handOver();
        QIODevice::close();
    }
    return !m_failed;
}

void BlockOutput::close()
{
    finish();
}

qint64 BlockOutput::readData(char *, qint64)
{
    return -1;
}

qint64 BlockOutput::writeData(const char *data, qint64 size)
{
    m_block.append(data, qsizetype(size));
    if (m_block.size() >= m_blockSize && !handOver())
        return -1;
    return size;
}

bool BlockOutput::handOver()
{
    const bool written = m_block.isEmpty() || m_target.write(m_block) == m_block.size();
    if (!written) {
        m_failed = true;
        setErrorString(m_target.errorString());
    }
    m_block.resize(0); // keeps the capacity for the next block
    return written;
}
