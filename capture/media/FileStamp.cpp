/*
 * Reads one file's stamp; a file that does not exist gets size 0.
 */
#include "capture/media/FileStamp.h"

#include <QFileInfo>

FileStamp FileStamp::of(const QString &path)
{
    const QFileInfo info(path);
    return {info.absoluteFilePath(), info.size(), info.lastModified()};
}
