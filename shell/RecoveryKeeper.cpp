#include "shell/RecoveryKeeper.h"

#include "core/LanguageTexts.h"
#include "core/UserMessages.h"
#include "model/EntityManager.h"
#include "shell/EditCommands.h"
#include "shell/EditorLanguages.h"
#include "shell/EntityCommands.h"
#include "shell/Tfrmeditor.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {

// After a burst of changes, the entity is handed to the writer (not yet written) once
// it has been left alone this long: a termination while the window is busy then still
// finds recent work to write.
constexpr int HandOverDelayMs = 300;

const QString BuiltInQuestion = QStringLiteral(
    "Το πρόγραμμα τερματίστηκε απροσδόκητα ενώ η οντότητα «%1» είχε μη αποθηκευμένες αλλαγές. "
    "Υπάρχει αντίγραφο ανάκτησης με ημερομηνία %2. Να ανακτηθεί; (Με το «Όχι» το αντίγραφο διαγράφεται.)");
const QString BuiltInWriteFailure =
    QStringLiteral("Δεν ήταν δυνατή η εγγραφή του αντιγράφου ανάκτησης των μη αποθηκευμένων αλλαγών: %1");
const QString BuiltInUnreadable = QStringLiteral(
    "Το αντίγραφο ανάκτησης στο %1 δεν μπορεί να διαβαστεί και αφέθηκε στη θέση του: %2");
const QString BuiltInUnnamed = QStringLiteral("[Όνομα οντότητας]");

// Language texts: the recovery question, a failed write, an unreadable copy, and the
// name field's prompt, which stands for an entity that has no name yet.
constexpr int QuestionKey = 204;
constexpr int WriteFailureKey = 205;
constexpr int UnreadableKey = 208;
constexpr int UnnamedKey = 102;

QString textOr(const LanguageTexts &texts, int key, const QString &builtIn)
{
    const QString text = texts.isApplied() ? texts.text(key) : QString();
    return text.isEmpty() ? builtIn : text;
}

QLocale localeOfLanguage(const QString &languageFile)
{
    const EditorLanguage *language = languageOfFile(QFileInfo(languageFile).fileName());
    const QString locales = language ? QLatin1String(language->qtLocales) : QString();
    // English has no catalogue of its own to name; its file is English all the same.
    if (locales.isEmpty())
        return language ? QLocale(QLocale::English, QLocale::UnitedKingdom) : QLocale();
    return QLocale(locales.section(u' ', 0, 0));
}

} // namespace

QString recoveryDate(const QDateTime &written, const QString &languageFile)
{
    return localeOfLanguage(languageFile).toString(written, QStringLiteral("d MMMM yyyy, HH:mm"));
}

QString recoveryQuestion(const LanguageTexts &texts, const QString &languageFile,
                         const RecoveryImage &image, const QDateTime &written)
{
    const QString name = image.entity.Name.isEmpty() ? textOr(texts, UnnamedKey, BuiltInUnnamed)
                                                     : image.entity.Name;
    return textOr(texts, QuestionKey, BuiltInQuestion).arg(name, recoveryDate(written, languageFile));
}

RecoveryKeeper::RecoveryKeeper(Tfrmeditor &window, const QString &root, int intervalSeconds)
    : QObject(&window)
    , m_window(window)
    , m_root(root)
    , m_writes(!root.isEmpty() && intervalSeconds > 0)
    , m_writer(m_writes ? root : QString())
{
    m_timer.setInterval(intervalSeconds * 1000);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::writeNow);
    m_handOverDelay.setSingleShot(true);
    m_handOverDelay.setInterval(HandOverDelayMs);
    connect(&m_handOverDelay, &QTimer::timeout, this, &RecoveryKeeper::handOver);
    connect(&m_writer, &RecoveryWriter::writeFailed, this, &RecoveryKeeper::writeFailed,
            Qt::QueuedConnection);
    connect(&m_writer, &RecoveryWriter::written, this, [this] { m_failureShown = false; },
            Qt::QueuedConnection);
    // A termination's copy: the entity as it is, when the window can still answer.
    connect(&m_writer, &RecoveryWriter::snapshotWanted, this, [this] {
        handOver();
        m_writer.handedAll();
    }, Qt::QueuedConnection);
}

void RecoveryKeeper::askToRestore()
{
    if (m_root.isEmpty())
        return;
    const LanguageTexts &texts = m_window.languageTexts();
    for (const RecoveryCopy::Left &copy : RecoveryCopy::leftBehind(m_root)) {
        if (!copy.image) {
            m_window.messages().error(textOr(texts, UnreadableKey, BuiltInUnreadable)
                                          .arg(QDir::toNativeSeparators(copy.folder), copy.error));
            continue;
        }
        if (m_chosen)
            continue; // the others are offered at the next start
        if (m_window.messages().confirmYesNo(
                recoveryQuestion(texts, m_window.LanguageFile, *copy.image, copy.written))) {
            m_chosen = copy;
            continue;
        }
        RecoveryCopy::discard(copy);
    }
}

void RecoveryKeeper::start()
{
    EditHistory &history = m_window.editCommands()->history();
    connect(&history.stack(), &QUndoStack::indexChanged, this, [this] {
        ++m_changes;
        if (m_writes)
            m_handOverDelay.start();
    });
    connect(&history, &EditHistory::savePointReached, this, [this] {
        ++m_changes;
        if (!m_writes)
            return;
        m_writer.handNothing();
        m_handed = Handed::NoWork;
        m_writer.write();
    });
    if (m_chosen)
        openChosenCopy();
    if (m_writes)
        m_timer.start();
}

void RecoveryKeeper::openChosenCopy()
{
    const RecoveryCopy::Left copy = *std::exchange(m_chosen, std::nullopt);
    // The work is this editor's now: its copy, pictures and all, becomes this
    // editor's own, and holds the entity as it is opened.
    std::optional<EntitySnapshot> adopted = m_writes ? m_writer.adopt(copy) : std::nullopt;
    m_window.entityCommands()->openRecoveryCopy(adopted ? *adopted : copy.image->entity,
                                                copy.image->fileName);
    if (adopted) {
        m_handed = Handed::Entity;
        m_handedAt = m_changes;
        return;
    }
    writeNow();
    if (m_writes)
        m_writer.waitForWrites();
    RecoveryCopy::discard(copy);
}

bool RecoveryKeeper::hasUnsavedWork() const
{
    const TEntityManager *manager = m_window.entityManager();
    return manager && manager->Entity
        && (manager->Modified || !m_window.editCommands()->history().atSavePoint());
}

void RecoveryKeeper::handOver()
{
    if (!m_writes)
        return;
    if (!hasUnsavedWork()) {
        if (m_handed != Handed::NoWork)
            m_writer.handNothing();
        m_handed = Handed::NoWork;
        return;
    }
    if (m_handed == Handed::Entity && m_handedAt == m_changes)
        return;
    const TEntityManager &manager = *m_window.entityManager();
    // The history's snapshot is the entity as its last step left it, in parts shared
    // with the history: handing it over takes no copy of the entity on this thread.
    const EntitySnapshotParts *current = m_window.editCommands()->history().current();
    m_writer.hand(current ? *current : EntitySnapshotParts::of(*manager.Entity, manager.context()),
                  manager.Entity->Guid, manager.FileName);
    m_handed = Handed::Entity;
    m_handedAt = m_changes;
}

void RecoveryKeeper::writeNow()
{
    if (!m_writes)
        return;
    handOver();
    m_writer.write();
}

void RecoveryKeeper::writeFailed(const QString &reason)
{
    // Once until a write succeeds again, not at every tick.
    if (m_failureShown)
        return;
    m_failureShown = true;
    m_window.messages().error(
        textOr(m_window.languageTexts(), WriteFailureKey, BuiltInWriteFailure).arg(reason));
}

void writeRecoveryCopyOnTermination(Tfrmeditor &window)
{
    window.recovery().writeOnTermination();
}
