/*
 * Decides between the program folder and the user's data folder by a write test, then fills the
 * chosen one by recursive copying. prepare() joins paths as plain text, so both folders passed to
 * it must end with "/". Nothing is kept between calls.
 */
#include "core/DataFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace DataFolder {

namespace {

const QString LibrariesFolder = QStringLiteral("activelibraries");
const QString ConfigFile = QStringLiteral("ostrel.cfg");

QString withSlash(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// Copies what the target lacks; files the user already has are never replaced.
void copyMissing(const QString &source, const QString &target)
{
    const QFileInfo info(source);
    if (info.isFile()) {
        if (!QFileInfo::exists(target))
            QFile::copy(source, target);
        return;
    }
    if (!info.isDir())
        return;
    // The folder is made before its entries are copied, as QFile::copy creates no folders.
    QDir().mkpath(target);
    QDirIterator entries(source, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    while (entries.hasNext()) {
        entries.next();
        copyMissing(entries.filePath(), target + u'/' + entries.fileName());
    }
}

} // namespace

QString choose(const QString &programFolder, const QString &userDataFolder)
{
    // The program folder is returned as given, so its closing "/" is the caller's duty; the user's
    // folder gets one here.
    if (QFileInfo(programFolder).isWritable() || userDataFolder.isEmpty())
        return programFolder;
    return withSlash(userDataFolder);
}

QString forRunningProgram(const QString &programFolder)
{
    return choose(programFolder, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

bool prepare(const QString &dataFolder, const QString &programFolder)
{
    if (!QDir().mkpath(dataFolder))
        return false;
    // QDir compares the folders, not the texts, so a missing trailing slash does not start a copy
    // of a folder onto itself.
    if (QDir(dataFolder) != QDir(programFolder)) {
        copyMissing(programFolder + ConfigFile, dataFolder + ConfigFile);
        copyMissing(programFolder + LibrariesFolder, dataFolder + LibrariesFolder);
    }
    // Last, so that a library folder present means the defaults are in place.
    return QDir().mkpath(dataFolder + LibrariesFolder);
}

} // namespace DataFolder
