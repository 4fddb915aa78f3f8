#pragma once

#include "model/EntitySnapshot.h"
#include "shell/RecoveryImage.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QLockFile>
#include <QString>

#include <memory>
#include <optional>

// The recovery copy of one running editor's unsaved entity: an exact image of the
// entity (RecoveryImage) with copies of the pictures it names, in a folder of its own
// under the user's recovery folder. The folder stays locked while the editor runs,
// so a copy whose lock is free was left by an editor that ended without removing it.
// The image is written beside itself and renamed over the previous one, pictures
// first, so a failed write leaves the previous copy whole. Nothing here follows a
// symbolic link (RecoveryFolder). Windowless; one thread at a time.
class RecoveryCopy
{
public:
    // A copy left by an editor that is no longer running.
    struct Left
    {
        QString folder;
        QDateTime written;
        // Empty when the copy cannot be read; error then says why.
        std::optional<RecoveryImage> image;
        QString error;
    };

    // root: the user's recovery folder; nothing is made there before the first write.
    explicit RecoveryCopy(const QString &root);
    ~RecoveryCopy();

    RecoveryCopy(const RecoveryCopy &) = delete;
    RecoveryCopy &operator=(const RecoveryCopy &) = delete;

    // Writes the entity as the copy; false, with errorString, when it cannot be written.
    bool write(const EntitySnapshot &entity, const QString &fileName);
    // Removes the copy; the folder stays for the next write.
    void remove();
    bool exists() const;
    QString errorString() const { return m_error; }

    // Takes a left copy over as this editor's own, with the pictures it keeps; the
    // entity to open: the image's, except that a picture whose original has gone is
    // taken from the copy's folder. Nothing when the copy cannot be taken over.
    std::optional<EntitySnapshot> adopt(const Left &copy);

    // The copies under root that no running editor holds, newest first. Folders
    // holding no image are cleaned away on the way.
    static QList<Left> leftBehind(const QString &root);
    // Deletes a left copy with its folder.
    static void discard(const Left &copy);

private:
    // A picture copied beside the image, and the original as it was when copied.
    struct KeptPicture
    {
        QString copy;
        qint64 size = -1;
        QDateTime modified;
    };

    bool prepareFolder();
    bool keepPictures(const EntitySnapshot &entity, QList<RecoveryImage::Picture> &pictures);
    bool keepPicture(const QFileInfo &original);
    void dropPicturesOtherThan(const QList<RecoveryImage::Picture> &pictures);

    QString m_root;
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    QHash<QString, KeptPicture> m_pictures; // by original path
    int m_nextPicture = 0;
    QString m_error;
};
