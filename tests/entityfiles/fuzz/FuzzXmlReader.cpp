// The XML entity-file reader on arbitrary documents.
#include "ReaderHarness.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Built once per process and reused; load() closes the entity of the input before.
    static ReaderHarness harness;
    const QString path = harness.filePath(QStringLiteral("input.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    // Closing flushes the buffered bytes before the reader opens the file.
    file.close();
    harness.load(path);
    return 0;
}
