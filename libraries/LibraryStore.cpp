/*
 * Keeps entity libraries as plain folders on disk and creates, lists, copies, moves and deletes
 * them. The store holds nothing but its folder path, so each listing reads the disk afresh. An
 * entity is a file plus its picture folder, found through ImagesFolderOf, and the two are handled
 * together. A move is a complete copy followed by deletion of the source, and folders are deleted
 * through DeleteFolderTree, which refuses names that are not one plain component.
 */
#include "libraries/LibraryStore.h"

#include "core/Cp1253.h"
#include "entityfiles/EntityFilePaths.h"
#include "model/GeneralProcedures.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace {

// Two paths that lead to the same entry, also through symbolic links.
bool isSameEntry(const QString &a, const QString &b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    // canonicalFilePath is empty for a missing entry, so two different missing paths would compare
    // equal; they are compared as cleaned absolute paths instead, where "a/../b.xml" equals
    // "b.xml".
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath());
}

// Replaces the target only once the whole copy is written, so a failed copy leaves
// the file that was there before.
bool copyReplacing(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // QSaveFile writes to a temporary file; each return before commit() discards it and leaves the
    // target as it was.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    char block[64 * 1024];
    qint64 read = 0;
    while ((read = in.read(block, sizeof block)) > 0) {
        if (out.write(block, read) != read)
            return false;
    }
    // read ends at 0 at the end of the file and at -1 on a read error, and only the first may be
    // committed.
    return read == 0 && out.commit();
}

bool copyPictures(const QString &sourceFolder, const QString &targetFolder)
{
    // copyReplacing stands left of the && below, so one failed picture does not stop the others
    // from being copied. A source folder that does not exist lists no names and counts as copied.
    bool copied = true;
    const QDir source(sourceFolder);
    for (const QString &name : source.entryList(QDir::Files | QDir::Hidden, QDir::Unsorted))
        copied = copyReplacing(source.filePath(name), JoinPath(targetFolder, name)) && copied;
    return copied;
}

void deletePictureFolder(const QString &pictureFolder)
{
    // exists() follows links and is false for a link whose target is gone, so the link itself is
    // asked for as well.
    const QFileInfo info(pictureFolder);
    if (info.exists() || info.isSymLink())
        DeleteFolderTree(info.path(), info.fileName());
}

} // namespace

LibraryStore::LibraryStore(const QString &dataFolder)
    : m_folder(JoinPath(dataFolder, FolderName) + u'/')
{
}

QString LibraryStore::libraryFolder(const QString &library) const
{
    return m_folder + library + u'/';
}

QString LibraryStore::entityPath(const QString &library, const QString &entry) const
{
    return libraryFolder(library) + entry;
}

QStringList LibraryStore::libraryNames() const
{
    return QDir(m_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
}

QStringList LibraryStore::entityNames(const QString &library) const
{
    // Without a library name the folder would be "activelibraries" itself.
    if (!IsPlainPathComponent(library))
        return {};
    RemoveLeftSideFiles(libraryFolder(library));
    return QDir(libraryFolder(library))
        .entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Unsorted);
}

QStringList LibraryStore::sortedEntityNames(const QString &library) const
{
    QStringList names = entityNames(library);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), collator);
    return names;
}

LibraryStore::Creation LibraryStore::createLibrary(const QString &name) const
{
    if (IsInvalidName(name))
        return Creation::InvalidName;
    // Compared without case, as the modeller's file systems may not tell them apart.
    if (name.compare(TestLibrary, Qt::CaseInsensitive) == 0)
        return Creation::Reserved;
    if (!Cp1253::firstCharacterOutside(name).isEmpty())
        return Creation::OutsideLinkCode;
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(m_folder))
        return Creation::Failed;
    // Tested before mkdir, which fails for an existing folder too and would turn Exists into
    // Failed.
    if (QFileInfo::exists(m_folder + name))
        return Creation::Exists;
    return QDir(m_folder).mkdir(name) ? Creation::Created : Creation::Failed;
}

void LibraryStore::deleteLibrary(const QString &name) const
{
    DeleteFolderTree(m_folder, name);
}

void LibraryStore::deleteEntity(const QString &library, const QString &entry) const
{
    // Both names become parts of a path that is deleted, so a name such as ".." must be stopped
    // here.
    if (!IsPlainPathComponent(library) || !IsPlainPathComponent(entry))
        return;
    const QString path = entityPath(library, entry);
    QFile::remove(path);
    deletePictureFolder(ImagesFolderOf(path));
}

bool CopyEntityFiles(const QString &source, const QString &target)
{
    // The entity file is replaced before the pictures are copied, so a false result can come after
    // the target file has already changed.
    if (isSameEntry(source, target))
        return true;
    if (!copyReplacing(source, target))
        return false;
    const QString sourcePictures = ImagesFolderOf(source);
    const QString targetPictures = ImagesFolderOf(target);
    if (!QDir().mkpath(targetPictures))
        return false;
    // Two different entity files can still lead to one picture folder through a link; then the
    // pictures are already in place.
    return isSameEntry(sourcePictures, targetPictures)
           || copyPictures(sourcePictures, targetPictures);
}

void MoveEntityFiles(const QString &source, const QString &target)
{
    // Nothing of the source may be deleted until the copy has reported complete success.
    if (isSameEntry(source, target) || !CopyEntityFiles(source, target))
        return;
    QFile::remove(source);
    const QString sourcePictures = ImagesFolderOf(source);
    // If both picture folders are the same entry, deleting the source's would take the target's
    // pictures with it.
    if (!isSameEntry(sourcePictures, ImagesFolderOf(target)))
        deletePictureFolder(sourcePictures);
}

void DeleteFolderTree(const QString &parent, const QString &name)
{
    if (!IsPlainPathComponent(name))
        return;
    const QString path = JoinPath(parent, name);
    const QFileInfo info(path);
    // A link is the entry to delete, not the folder it leads to.
    if (info.isSymLink()) {
        QFile::remove(path);
        return;
    }
    // Removes links inside as links too and goes on past entries it cannot delete.
    if (info.isDir())
        QDir(path).removeRecursively();
}
