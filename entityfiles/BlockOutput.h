#pragma once

#include <QByteArray>
#include <QIODevice>

// A write-only device that gathers many small writes and hands them to the target
// in large blocks. The XML writer emits every tag, attribute and value as its own
// tiny write, each of which costs a buffered file device far more than an append.
// The target must be open for writing and outlive this device.
class BlockOutput : public QIODevice
{
public:
    explicit BlockOutput(QIODevice &target, qsizetype blockSize = 1 << 20);
    ~BlockOutput() override;

    // Hands over what is left and closes; false when the target refused any block.
    bool finish();
    void close() override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool handOver();

    QIODevice &m_target;
    const qsizetype m_blockSize;
    QByteArray m_block;
    bool m_failed = false;
};
