/*
 * Decides when to propose an output folder, finds a free numbered name beside the video, and
 * creates folders and counts their files. No function keeps state between calls.
 */
#include "capture/wizard/OutputFolder.h"

#include <QDir>
#include <QFileInfo>

bool OutputFolder::shouldPropose(const QString &outputText, const QString &savedOutputFolder,
                                 const QString &videoText, const QString &savedVideoPath)
{
    const bool outputUntouched = outputText.isEmpty() || outputText == savedOutputFolder;
    return outputUntouched && videoText != savedVideoPath;
}

QString OutputFolder::propose(const QString &videoPath)
{
    // Without a slash the index is -1, so head becomes empty and fileName the whole text.
    const qsizetype slash = videoPath.lastIndexOf(u'/');
    const QString head = videoPath.left(slash + 1);
    const QString fileName = videoPath.mid(slash + 1);
    // Only the last extension goes: "a.b.mp4" gives "a.b".
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString base = dot < 0 ? fileName : fileName.left(dot);
    // Two digits are a minimum: 1 gives "01", 100 gives "100".
    for (int n = 1;; ++n) {
        const QString candidate =
            head + base + u'_' + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

void OutputFolder::MakeFolderPath(const QString &path)
{
    QDir().mkpath(path);
}

int OutputFolder::countOrdinaryFiles(const QString &folder)
{
    return int(QDir(folder).entryList(QDir::Files).size());
}
