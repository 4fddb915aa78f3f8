#include "shell/RecoveryWriter.h"

#include "shell/TerminationSignals.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

namespace {

// How long a termination waits for the window's fresh snapshot before it writes the
// last one handed: a window that does not answer by then is busy.
constexpr int SnapshotWaitMs = 2000;

} // namespace

RecoveryWriter::RecoveryWriter(const QString &root, QObject *parent)
    : QObject(parent)
    , m_worker(new QObject)
    , m_copy(root)
{
    m_thread.setObjectName(QStringLiteral("recovery copy"));
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

RecoveryWriter::~RecoveryWriter()
{
    {
        // A removal asked for is done; an entity not yet written is not begun, so an
        // editor torn down without closing leaves its copy as the last write made it.
        QMutexLocker locker(&m_mutex);
        if (m_pending && m_pending->entity)
            m_pending.reset();
    }
    waitForWrites();
    m_thread.quit();
    m_thread.wait();
}

void RecoveryWriter::handWork(Work work)
{
    QMutexLocker locker(&m_mutex);
    m_pending = std::move(work);
}

void RecoveryWriter::hand(EntitySnapshotParts entity, QString guid, QString fileName)
{
    handWork({std::move(entity), std::move(guid), std::move(fileName)});
}

void RecoveryWriter::handNothing()
{
    handWork({std::nullopt, {}, {}});
}

void RecoveryWriter::handedAll()
{
    QMutexLocker locker(&m_mutex);
    ++m_answers;
    m_answered.wakeAll();
}

void RecoveryWriter::write()
{
    QMetaObject::invokeMethod(m_worker, [this] { doPendingWork(); }, Qt::QueuedConnection);
}

void RecoveryWriter::waitForWrites()
{
    QMetaObject::invokeMethod(m_worker, [this] { doPendingWork(); }, Qt::BlockingQueuedConnection);
}

std::optional<EntitySnapshot> RecoveryWriter::adopt(const RecoveryCopy::Left &copy)
{
    std::optional<EntitySnapshot> entity;
    QMetaObject::invokeMethod(
        m_worker, [&] { entity = m_copy.adopt(copy); }, Qt::BlockingQueuedConnection);
    return entity;
}

void RecoveryWriter::writeOnTermination()
{
    QMetaObject::invokeMethod(
        m_worker,
        [this] {
            auto *termination = new TerminationSignals(m_worker);
            connect(termination, &TerminationSignals::received, m_worker,
                    [this](int signal) { endBySignal(signal); });
        },
        Qt::BlockingQueuedConnection);
}

void RecoveryWriter::doPendingWork()
{
    std::optional<Work> work;
    {
        QMutexLocker locker(&m_mutex);
        work = std::exchange(m_pending, std::nullopt);
    }
    if (!work)
        return;
    if (!work->entity) {
        m_copy.remove();
        return;
    }
    if (m_copy.write(work->entity->whole(work->guid), work->fileName)) {
        emit written();
        return;
    }
    {
        // Tried again at the next write, unless newer work has come meanwhile.
        QMutexLocker locker(&m_mutex);
        if (!m_pending)
            m_pending = std::move(work);
    }
    emit writeFailed(m_copy.errorString());
}

void RecoveryWriter::endBySignal(int signal)
{
    {
        QMutexLocker locker(&m_mutex);
        const int before = m_answers;
        emit snapshotWanted();
        const QDeadlineTimer deadline(SnapshotWaitMs);
        while (m_answers == before && m_answered.wait(&m_mutex, deadline)) {
        }
    }
    doPendingWork();
    TerminationSignals::endBy(signal);
}
