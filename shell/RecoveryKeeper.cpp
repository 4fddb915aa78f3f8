#include "shell/RecoveryKeeper.h"

#include "core/LanguageTexts.h"
#include "core/UserMessages.h"
#include "model/EntityManager.h"
#include "shell/EditCommands.h"
#include "shell/EntityCommands.h"
#include "shell/TerminationSignals.h"
#include "shell/Tfrmeditor.h"

#include <QFileInfo>
#include <QLocale>

namespace {

const QString BuiltInQuestion = QStringLiteral(
    "Ο επεξεργαστής τερματίστηκε απροσδόκητα ενώ η οντότητα \"%1\" είχε μη αποθηκευμένες "
    "αλλαγές. Κρατήθηκε αντίγραφο ανάκτησης της %2. Να ανακτηθεί; (Με το Όχι το αντίγραφο "
    "διαγράφεται.)");
const QString BuiltInWriteFailure =
    QStringLiteral("Δεν ήταν δυνατό να γραφτεί το αντίγραφο ανάκτησης των μη αποθηκευμένων αλλαγών: %1");

QString textOr(const LanguageTexts &texts, int key, const QString &builtIn)
{
    return texts.isApplied() ? texts.text(key) : builtIn;
}

} // namespace

RecoveryKeeper::RecoveryKeeper(Tfrmeditor &window, const QString &root, int intervalSeconds)
    : QObject(&window)
    , m_window(window)
    , m_root(intervalSeconds > 0 ? root : QString())
    , m_copy(m_root)
{
    m_timer.setInterval(intervalSeconds * 1000);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::writeNow);
}

void RecoveryKeeper::askToRestore(const QString &languageFile)
{
    if (m_root.isEmpty())
        return;
    const QList<RecoveryCopy::Left> copies = RecoveryCopy::leftBehind(m_root);
    if (copies.isEmpty())
        return;
    LanguageTexts texts;
    texts.apply(languageFile);
    const QString question = textOr(texts, 204, BuiltInQuestion);
    for (const RecoveryCopy::Left &copy : copies) {
        const QString when = QLocale().toString(copy.written, QLocale::ShortFormat);
        if (m_window.messages().confirmYesNo(question.arg(copy.entityName, when))) {
            m_chosen = copy;
            return;
        }
        RecoveryCopy::discard(copy);
    }
}

void RecoveryKeeper::start()
{
    if (m_root.isEmpty())
        return;
    connect(&m_window.editCommands()->history(), &EditHistory::savePointReached, this, [this] {
        m_copy.remove();
        m_written.reset();
    });
    if (m_chosen)
        openChosenCopy();
    m_timer.start();
}

void RecoveryKeeper::openChosenCopy()
{
    const RecoveryCopy::Left copy = *std::exchange(m_chosen, std::nullopt);
    if (!m_window.entityCommands()->openRecoveryCopy(copy.entityFile, copy.fileName))
        return; // the reader said why; the copy stays for another try
    // The entity's picture as the user chose it, rather than the copy's, while it is
    // there; no picture stays no picture.
    TModellerEntity &entity = *m_window.entityManager()->Entity;
    if (copy.pictureFile.isEmpty() || QFileInfo(copy.pictureFile).isFile()) {
        entity.IconFile = copy.pictureFile;
        m_window.editCommands()->showEntity();
        m_window.editCommands()->history().resetUnsaved();
    }
    // The work is this editor's now, and its own copy holds it from here on.
    writeNow();
    RecoveryCopy::discard(copy);
}

void RecoveryKeeper::writeNow()
{
    if (m_root.isEmpty())
        return;
    const TEntityManager *manager = m_window.entityManager();
    if (!manager || !manager->Entity
        || (!manager->Modified && m_window.editCommands()->history().atSavePoint())) {
        m_copy.remove();
        m_written.reset();
        return;
    }
    EntitySnapshot entity = EntitySnapshot::of(*manager->Entity, manager->context());
    if (m_written && *m_written == entity && m_copy.exists())
        return;
    if (!m_copy.write(entity, manager->FileName)) {
        writeFailed(m_copy.errorString());
        return;
    }
    m_written = std::move(entity);
    m_failureShown = false;
}

void RecoveryKeeper::writeFailed(const QString &reason)
{
    // Once until a write succeeds again, not at every tick.
    if (m_failureShown)
        return;
    m_failureShown = true;
    m_window.messages().error(
        textOr(m_window.languageTexts(), 205, BuiltInWriteFailure).arg(reason));
}

void writeRecoveryCopyOnTermination(Tfrmeditor &window)
{
    auto *termination = new TerminationSignals(&window);
    QObject::connect(termination, &TerminationSignals::received, &window, [&window](int signal) {
        window.recovery().writeNow();
        TerminationSignals::endBy(signal);
    });
}
