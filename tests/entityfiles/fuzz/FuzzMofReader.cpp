// The MOF entity-file reader on arbitrary record streams: the input becomes the
// stream "Objects" of a well-formed compound file, since the container itself is
// libgsf's to check.
#include "ReaderHarness.h"

#include "entityfiles/CompoundFile.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static ReaderHarness harness;
    const QString path = harness.filePath(QStringLiteral("input.mof"));
    CompoundFile file;
    if (!file.create(QFile::encodeName(path).toStdString(), "Objects") || !file.write(data, size)
        || !file.close())
        return 0;
    harness.load(path);
    return 0;
}
