/*
 * Keeps a recoverable copy of the edited entity in a folder of its own, holding an image, copies
 * of its pictures and a lock file. write makes and locks the folder on first use, copies pictures,
 * replaces the image and then drops pictures it no longer names, so the image on disk does not
 * lose its pictures when a write fails. The lock tells a running editor's folder from an abandoned
 * one: leftBehind lists those whose lock is free, and a listed copy is either adopted by a
 * RecoveryCopy without a folder or discarded.
 */
#include "shell/RecoveryCopy.h"

#include "shell/RecoveryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QUuid>

#include <algorithm>

using namespace RecoveryFolder;

namespace {

// Far above any entity's image; a larger file is no copy this editor wrote.
constexpr qint64 LargestImage = 256 * 1024 * 1024;

// Paths used by several states appear once, so each picture is handled once per write.
QStringList picturesNamed(const EntitySnapshot &entity)
{
    QStringList paths;
    if (!entity.IconFile.isEmpty())
        paths.append(entity.IconFile);
    for (const EntitySnapshot::EntityState &state : entity.EntityStates) {
        if (!state.IconFile.isEmpty())
            paths.append(state.IconFile);
    }
    paths.removeDuplicates();
    return paths;
}

// Takes the digits between the first hyphen and the next dot: "x-12.png" gives 12. A name without
// such a number gives 0.
int pictureNumber(const QString &copyName)
{
    return copyName.section(u'-', 1).section(u'.', 0, 0).toInt();
}

std::optional<RecoveryImage> readImage(const QString &folder, QString &error)
{
    QFile file(folder + u'/' + ImageFileName);
    // The size is tested before readAll would bring the whole file into memory. A missing file has
    // size 0 and fails at open instead.
    if (file.size() > LargestImage) {
        error = QStringLiteral("the copy is larger than any copy the editor writes");
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    std::optional<RecoveryImage> image = RecoveryImage::fromCbor(file.readAll(), error);
    if (!image)
        return std::nullopt;
    // The names come from the file and are later joined to the folder's path, so one unsuitable
    // name rejects the whole image.
    for (const RecoveryImage::Picture &picture : image->pictures) {
        if (!isPictureCopyName(picture.copy)) {
            error = QStringLiteral("the copy names a picture outside its folder");
            return std::nullopt;
        }
    }
    return image;
}

// The entity with each picture whose original has gone taken from the copy's folder.
EntitySnapshot withKeptPictures(EntitySnapshot entity, const RecoveryImage &image,
                                const QString &folder)
{
    // An original that still exists wins over its copy. If neither is there, the path stays
    // unchanged.
    const auto kept = [&](QString &path) {
        if (path.isEmpty() || QFileInfo(path).isFile())
            return;
        for (const RecoveryImage::Picture &picture : image.pictures) {
            if (picture.path == path && isOwnFile(folder, picture.copy)) {
                path = folder + u'/' + picture.copy;
                return;
            }
        }
    };
    kept(entity.IconFile);
    for (EntitySnapshot::EntityState &state : entity.EntityStates)
        kept(state.IconFile);
    return entity;
}

} // namespace

RecoveryCopy::RecoveryCopy(const QString &root)
    : m_root(root)
{
}

// While an image exists the folder stays, so that leftBehind can offer it later.
RecoveryCopy::~RecoveryCopy()
{
    // A clean end leaves nothing behind.
    if (!m_folder.isEmpty() && !exists()) {
        // Destroying the lock releases it and deletes its file, which has to happen before the
        // folder is cleared.
        m_lock.reset();
        removeOwnFiles(m_folder);
    }
}

// m_folder is set last, so a non-empty value means that the folder exists and its lock is held.
// After a failure it stays empty, and the next write tries again under a new name.
bool RecoveryCopy::prepareFolder()
{
    if (!m_folder.isEmpty())
        return true;
    if (!usable(m_root) || !QDir().mkpath(m_root) || !usable(m_root)) {
        m_error = QStringLiteral("%1 cannot be used as the recovery folder")
                      .arg(QDir::toNativeSeparators(m_root));
        return false;
    }
    const QString folder = m_root + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // mkdir fails on an existing folder, so success means this object made it.
    if (!QDir().mkdir(folder)) {
        m_error = QStringLiteral("%1 cannot be made").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    m_lock = std::make_unique<QLockFile>(folder + u'/' + LockFileName);
    // No stale time: only a lock whose process has gone is taken as stale.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        m_error = QStringLiteral("%1 cannot be locked").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    m_folder = folder;
    return true;
}

// Ensures that m_pictures leads from the original's path to a copy in the folder. Equal size and
// modification time count as unchanged content, which spares copying the picture at every write.
bool RecoveryCopy::keepPicture(const QFileInfo &original)
{
    const QString path = original.filePath();
    if (original.absolutePath() == m_folder && isPictureCopyName(original.fileName())) {
        // A picture this copy already keeps for a restored entity.
        m_pictures.insert(path, {original.fileName(), original.size(), original.lastModified()});
        return true;
    }
    const auto kept = m_pictures.constFind(path);
    if (kept != m_pictures.cend() && kept->size == original.size()
        && kept->modified == original.lastModified() && isOwnFile(m_folder, kept->copy))
        return true;
    // A changed picture gets a new number instead of overwriting its old copy, which the image on
    // disk still names until the new image is committed.
    const QString copy = pictureCopyName(m_nextPicture++, path);
    // QFile::copy does not overwrite, so a leftover of the same name must go first.
    removeOwnFile(m_folder, copy);
    if (!QFile::copy(path, m_folder + u'/' + copy)) {
        m_error = QStringLiteral("%1 cannot be copied").arg(QDir::toNativeSeparators(path));
        return false;
    }
    m_pictures.insert(path, {copy, original.size(), original.lastModified()});
    return true;
}

bool RecoveryCopy::keepPictures(const EntitySnapshot &entity, QList<RecoveryImage::Picture> &pictures)
{
    for (const QString &path : picturesNamed(entity)) {
        // A picture that is not there (deleted, or never chosen) stays a name only. The
        // one status read serves the check and the copy's size and time.
        const QFileInfo original(path);
        if (!original.isFile())
            continue;
        // One picture that cannot be copied fails the whole write, and the previous image stays in
        // place.
        if (!keepPicture(original))
            return false;
        pictures.append({path, m_pictures.value(path).copy});
    }
    return true;
}

void RecoveryCopy::dropPicturesOtherThan(const QList<RecoveryImage::Picture> &pictures)
{
    QSet<QString> named;
    for (const RecoveryImage::Picture &picture : pictures)
        named.insert(picture.copy);
    // Entries are matched by copy name, not by path: after a restore, the original path and the
    // path inside the folder can both lead to the same copy.
    for (auto kept = m_pictures.begin(); kept != m_pictures.end();) {
        if (named.contains(kept->copy)) {
            ++kept;
            continue;
        }
        removeOwnFile(m_folder, kept->copy);
        kept = m_pictures.erase(kept);
    }
}

bool RecoveryCopy::write(const EntitySnapshot &entity, const QString &fileName)
{
    m_error.clear();
    if (!prepareFolder())
        return false;
    RecoveryImage image{entity, fileName, {}};
    if (!keepPictures(entity, image.pictures))
        return false;
    const QString path = m_folder + u'/' + ImageFileName;
    // QSaveFile would follow a link and replace its target, so the link itself is removed first.
    if (QFileInfo(path).isSymLink())
        removeOwnFile(m_folder, ImageFileName);
    // The image names the file it belongs to, so the two are replaced together.
    QSaveFile file(path);
    // The previous image stays whole until commit() succeeds.
    if (!file.open(QIODevice::WriteOnly) || file.write(image.toCbor()) < 0 || !file.commit()) {
        m_error = file.errorString();
        return false;
    }
    dropPicturesOtherThan(image.pictures);
    return true;
}

// Only the image goes. The folder, its lock and the picture copies remain for the next write, or
// for the destructor to clear.
void RecoveryCopy::remove()
{
    if (!m_folder.isEmpty())
        removeOwnFile(m_folder, ImageFileName);
}

bool RecoveryCopy::exists() const
{
    return !m_folder.isEmpty() && isOwnFile(m_folder, ImageFileName);
}

// Takes over an abandoned folder, so later writes go on in it. It needs an object without a folder
// and a copy whose image could be read.
std::optional<EntitySnapshot> RecoveryCopy::adopt(const Left &copy)
{
    if (!m_folder.isEmpty() || !copy.image)
        return std::nullopt;
    clearBrokenLock(copy.folder);
    auto lock = std::make_unique<QLockFile>(copy.folder + u'/' + LockFileName);
    lock->setStaleLockTime(0);
    // Another editor may have taken the copy since it was listed; this object is then left
    // unchanged.
    if (!lock->tryLock(0))
        return std::nullopt;
    m_lock = std::move(lock);
    m_folder = copy.folder;
    for (const RecoveryImage::Picture &picture : copy.image->pictures) {
        if (!isOwnFile(m_folder, picture.copy))
            continue;
        const QFileInfo original(picture.path);
        m_pictures.insert(picture.path, {picture.copy, original.size(), original.lastModified()});
        // Numbering goes on after the highest adopted copy: with copies 1 and 4, the next is 5.
        m_nextPicture = std::max(m_nextPicture, pictureNumber(picture.copy) + 1);
    }
    return withKeptPictures(copy.image->entity, *copy.image, m_folder);
}

QList<RecoveryCopy::Left> RecoveryCopy::leftBehind(const QString &root)
{
    QList<Left> copies;
    for (const QString &folder : copyFolders(root)) {
        clearBrokenLock(folder);
        // The lock is held only for this pass of the loop, so a listed copy is unlocked again and
        // adopt has to lock it anew.
        QLockFile lock(folder + u'/' + LockFileName);
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue; // a running editor's own
        if (!isOwnFile(folder, ImageFileName)) {
            // Only a lock, pictures or a write's leftovers: nothing to offer.
            lock.unlock();
            removeOwnFiles(folder);
            continue;
        }
        Left left{folder, QFileInfo(folder + u'/' + ImageFileName).lastModified(), std::nullopt, {}};
        // An unreadable copy is listed too, without an image but with the reason in error; adopt
        // refuses it, while discard still works.
        left.image = readImage(folder, left.error);
        copies.append(left);
    }
    // Newest first.
    std::sort(copies.begin(), copies.end(),
              [](const Left &a, const Left &b) { return a.written > b.written; });
    return copies;
}

void RecoveryCopy::discard(const Left &copy)
{
    removeOwnFiles(copy.folder);
}
