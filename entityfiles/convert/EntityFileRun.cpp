/*
 * Loads one entity file with a manager, overview and reader built afresh, refreshes the overview
 * and, given a target, saves the entity there. An empty target means check only. Messages raised
 * on the way collect in KeptMessages, and run looks at that list after each step: one text fails
 * the file even when the step returned true.
 */
#include "entityfiles/convert/EntityFileRun.h"

#include "core/LanguageTexts.h"
#include "entityfiles/EntityFiles.h"
#include "entityfiles/EntityOverview.h"
#include "model/EntityManager.h"
#include "views/OverviewCombinations.h"

#include <QCoreApplication>
#include <QFileInfo>

// Nobody is there to ask, so the answer is No; the question is kept like any message and thereby
// fails the run.
bool EntityFileRun::KeptMessages::confirmYesNo(const QString &text)
{
    texts << text;
    return false;
}

UserMessages::Answer EntityFileRun::KeptMessages::confirmYesNoCancel(const QString &text)
{
    texts << text;
    return Answer::No;
}

bool EntityFileRun::check(const QString &source)
{
    return run(source, QString());
}

bool EntityFileRun::convert(const QString &source, const QString &target)
{
    return run(source, target);
}

bool EntityFileRun::run(const QString &source, const QString &target)
{
    m_failure.clear();
    // Declared before the manager and the overview that refer to it, so that it is destroyed after
    // them.
    KeptMessages messages;
    const LanguageTexts texts;
    TEntityManager manager(texts, messages);
    OverviewCombinations overview(manager, messages);
    EntityFiles files(manager, overview, m_dataFolder);

    // Joins the kept messages in order and uses the fallback only when there are none. The result
    // is false so that a step can return it directly.
    const auto failed = [&](const QString &fallback) {
        // One line, though a message may bring its detail on a line of its own.
        m_failure = messages.texts.isEmpty() ? fallback
                                             : messages.texts.join(u' ').simplified();
        return false;
    };
    if (!files.LoadEntityFile(source) || !manager.Entity || !messages.texts.isEmpty())
        return failed(QCoreApplication::translate("ostrel-convert", "the file was not read"));
    // The editor's refresh after a load (its refresh timer runs once the property
    // labels are rebuilt): the overview rebuilt and every entity state placed.
    RefreshOverview(*manager.Entity, overview);
    // There is at least one message in this branch, so the empty fallback is not used.
    if (!messages.texts.isEmpty())
        return failed(QString());
    if (target.isEmpty())
        return true;
    const bool saved =
        IsXmlEntityPath(target) ? files.SaveEntityXml(target) : files.SaveEntityMof(target);
    if (!saved || !messages.texts.isEmpty())
        return failed(QCoreApplication::translate("ostrel-convert", "%1 was not written")
                          .arg(QFileInfo(target).fileName()));
    return true;
}

bool IsXmlEntityPath(const QString &path)
{
    return QFileInfo(path).suffix().compare(QStringLiteral("xml"), Qt::CaseInsensitive) == 0;
}

QString OtherFormPath(const QString &path)
{
    const QFileInfo file(path);
    // Only the part after the last dot changes: "Car.v2.MOF" becomes "Car.v2.xml".
    const QString other = IsXmlEntityPath(path) ? QStringLiteral("mof") : QStringLiteral("xml");
    return file.path() + u'/' + file.completeBaseName() + u'.' + other;
}
