#include "shell/RecoveryCopy.h"

#include "core/IniFile.h"
#include "core/LanguageTexts.h"
#include "core/UserMessages.h"
#include "entityfiles/EntityMofWriter.h"
#include "model/EntityManager.h"
#include "views/OverviewCombinations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>

namespace {

const QString EntityFileName = QStringLiteral("entity.mof");
const QString OriginFileName = QStringLiteral("origin.ini");
const QString LockFileName = QStringLiteral("lock");
// Stands in for a picture the entity does not have (yet), which a MOF file cannot hold.
const QString NoPictureFileName = QStringLiteral("none.png");
const QString OriginSection = QStringLiteral("origin");

// Collects what the writer would tell the user, so the caller decides how to say it.
class CollectedMessages : public UserMessages
{
public:
    void info(const QString &text) override { texts << text; }
    void error(const QString &text) override { texts << text; }
    bool confirmYesNo(const QString &text) override
    {
        texts << text;
        return false;
    }
    Answer confirmYesNoCancel(const QString &text) override
    {
        texts << text;
        return Answer::Cancel;
    }

    QStringList texts;
};

// The MOF writer takes its entity from a manager and its combinations from an
// overview; the copy gets both of its own, so the editor's entity is never touched.
bool writeMof(EntitySnapshot snapshot, const QString &folder, QString &error)
{
    const QString noPicture = folder + u'/' + NoPictureFileName;
    if (!QFileInfo::exists(noPicture))
        QFile(noPicture).open(QIODevice::WriteOnly);
    const auto readable = [&noPicture](const QString &picture) {
        return QFileInfo(picture).isFile() ? picture : noPicture;
    };
    snapshot.IconFile = readable(snapshot.IconFile);
    for (EntitySnapshot::EntityState &state : snapshot.EntityStates)
        state.IconFile = readable(state.IconFile);
    const LanguageTexts texts;
    CollectedMessages messages;
    TEntityManager manager(texts, messages);
    manager.Entity = snapshot.restore(manager.context());
    OverviewCombinations overview(manager, messages);
    overview.ClearOverview();
    for (const auto &property : manager.Entity->Properties)
        overview.AddPropertyStateCount(int(property->States.size()));
    overview.BuildCombinations();
    if (const TModellerSimpleEntity *entity = withStates(manager.Entity.get())) {
        for (const auto &entityState : entity->EntityStates)
            overview.PlaceEntityState(entityState.get());
    }
    const bool written =
        EntityMofWriter(manager, overview).SaveEntityMof(folder + u'/' + EntityFileName);
    error = messages.texts.join(u' ');
    return written && messages.texts.isEmpty();
}

} // namespace

RecoveryCopy::RecoveryCopy(const QString &root)
    : m_root(root)
{
}

RecoveryCopy::~RecoveryCopy()
{
    // A clean end leaves nothing behind.
    if (!m_folder.isEmpty() && !exists()) {
        m_lock.reset();
        QDir(m_folder).removeRecursively();
    }
}

bool RecoveryCopy::prepareFolder()
{
    if (!m_folder.isEmpty())
        return true;
    const QString folder = m_root + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!QDir().mkpath(folder)) {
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

bool RecoveryCopy::write(const EntitySnapshot &entity, const QString &fileName)
{
    m_error.clear();
    if (!prepareFolder())
        return false;
    IniFile origin(m_folder + u'/' + OriginFileName);
    if (!origin.writeString(OriginSection, QStringLiteral("name"), entity.Name)
        || !origin.writeString(OriginSection, QStringLiteral("file"), fileName)
        || !origin.writeString(OriginSection, QStringLiteral("picture"), entity.IconFile)) {
        m_error = origin.errorString();
        return false;
    }
    return writeMof(entity, m_folder, m_error);
}

void RecoveryCopy::remove()
{
    if (m_folder.isEmpty())
        return;
    QFile::remove(m_folder + u'/' + EntityFileName);
    QFile::remove(m_folder + u'/' + OriginFileName);
}

bool RecoveryCopy::exists() const
{
    return !m_folder.isEmpty() && QFileInfo::exists(m_folder + u'/' + EntityFileName);
}

QList<RecoveryCopy::Left> RecoveryCopy::leftBehind(const QString &root)
{
    QList<Left> copies;
    if (root.isEmpty())
        return copies;
    const QFileInfoList folders = QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &folder : folders) {
        const QString path = folder.absoluteFilePath();
        QLockFile lock(path + u'/' + LockFileName);
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue; // a running editor's own
        const QFileInfo entity(path + u'/' + EntityFileName);
        if (!entity.isFile()) {
            lock.unlock();
            QDir(path).removeRecursively();
            continue;
        }
        const IniFile origin(path + u'/' + OriginFileName);
        copies.append({path, entity.absoluteFilePath(),
                       origin.readString(OriginSection, QStringLiteral("name")),
                       origin.readString(OriginSection, QStringLiteral("file")),
                       origin.readString(OriginSection, QStringLiteral("picture")),
                       entity.lastModified()});
    }
    std::sort(copies.begin(), copies.end(),
              [](const Left &a, const Left &b) { return a.written > b.written; });
    return copies;
}

void RecoveryCopy::discard(const Left &copy)
{
    QDir(copy.folder).removeRecursively();
}
