#pragma once

#include <QDateTime>
#include <QString>

// What tells one version of a file from another without reading it: its absolute
// path, size and modification time.
struct FileStamp
{
    QString path;
    qint64 size = 0;
    QDateTime modified;

    static FileStamp of(const QString &path);
    bool operator==(const FileStamp &other) const = default;
};
