#pragma once

#include "model/EntitySnapshot.h"

#include <QDateTime>
#include <QList>
#include <QLockFile>
#include <QString>

#include <memory>

// The recovery copy of one running editor's unsaved entity: a MOF file with its
// pictures, and the entity's name, own file and picture, in a folder of its
// own under the user's recovery folder. The folder stays locked while the editor
// runs, so a copy whose lock is free was left by an editor that ended without
// removing it. The MOF file is written beside itself and renamed over the previous
// copy, so a crash during a write leaves the previous copy. Windowless.
class RecoveryCopy
{
public:
    // A copy left by an editor that is no longer running.
    struct Left
    {
        QString folder;
        QString entityFile; // the MOF copy to read
        QString entityName;
        QString fileName; // the entity's own file, empty when it was never saved
        QString pictureFile; // the entity's picture as it was chosen, or empty
        QDateTime written;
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

    // The copies under root that no running editor holds, newest first.
    static QList<Left> leftBehind(const QString &root);
    // Deletes a left copy with its folder.
    static void discard(const Left &copy);

private:
    bool prepareFolder();

    QString m_root;
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    QString m_error;
};
