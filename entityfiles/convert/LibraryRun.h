#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <cstdio>

class EntityFileRun;

// The entity files (".xml" and ".mof", without regard to case) of a library folder,
// or of every library inside a folder such as "activelibraries": the files directly
// in the folder and in each folder directly inside it, picture folders ("images_...")
// left out. Sorted by path, so that runs report in a stable order.
QStringList EntityFilesInFolder(const QString &folder);

// A whole folder checked or converted file by file: one line on `out` for every file
// that failed (its path relative to the folder and the message), a summary line at
// the end, and a progress line on `progress` about once a second once a run has
// taken longer than a second.
class LibraryRun
{
public:
    LibraryRun(EntityFileRun &files, std::FILE *out, std::FILE *progress)
        : m_files(files), m_out(out), m_progress(progress)
    {
    }

    // Both return true when every file read (or converted) clean.
    bool check(const QString &folder);
    // Writes every entity file's other form beside it. A file whose other form is
    // there already is left as it is, so that no run overwrites an author's file.
    bool convert(const QString &folder);

private:
    void begin(const QString &folder, const QStringList &paths);
    void reportFailure(const QString &path);
    void reportLine(const QString &path, const QString &text);
    void showProgress(int done);
    QString relative(const QString &path) const;

    EntityFileRun &m_files;
    std::FILE *m_out;
    std::FILE *m_progress;
    QString m_folder;
    qsizetype m_total = 0;
    QElapsedTimer m_clock;
    qint64 m_lastProgress = 0;
};
