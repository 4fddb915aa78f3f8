#pragma once

#include <QString>

// The wizard's rules for the output folder, without windows.
namespace OutputFolder {

// Whether leaving step 1 proposes a folder: the output box is empty or still holds the
// folder saved at the last Back, and the video differs from the one saved then.
bool shouldPropose(const QString &outputText, const QString &savedOutputFolder,
                   const QString &videoText, const QString &savedVideoPath);

// The video's folder, its file name without the extension, "_" and the first
// two-digit (or longer) number for which no file or folder of that name exists:
// /clips/walk.3gp gives /clips/walk_01, or /clips/walk_02 beside a walk_01.
// A file name without a "." is taken whole.
QString propose(const QString &videoPath);

// Creates the folder and every missing folder above it; failures are ignored.
void MakeFolderPath(const QString &path);

// The ordinary files in a folder, of any name: no folders, no hidden files.
int countOrdinaryFiles(const QString &folder);

} // namespace OutputFolder
