/*
 * Keeps up to two Qt translators in step with the language file: follow() drops both, looks the
 * file's bare name up among the editor's languages, then installs a base catalogue and an
 * additions catalogue. Each has a flag telling whether it is installed, which remove() reads and
 * resets.
 */
#include "shell/StandardDialogTranslations.h"

#include "shell/EditorLanguages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

StandardDialogTranslations::StandardDialogTranslations(const QString &programFolder)
    : m_programFolder(programFolder)
{
}

StandardDialogTranslations::~StandardDialogTranslations()
{
    remove();
}

void StandardDialogTranslations::remove()
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
    if (m_additionsInstalled)
        QCoreApplication::removeTranslator(&m_additions);
    m_installed = false;
    m_additionsInstalled = false;
}

void StandardDialogTranslations::follow(const QString &languageFile)
{
    // Comes before the lookup, so that a file name the editor does not know ends with no
    // translator installed rather than the previous language's.
    remove();
    const EditorLanguage *language = languageOfFile(QFileInfo(languageFile).fileName());
    if (!language)
        return;
    const QStringList qtLocales
        = QString::fromLatin1(language->qtLocales).split(u' ', Qt::SkipEmptyParts);
    // The locales stand in order of preference and the first that loads wins; the additions are
    // searched separately, even when no base catalogue loaded.
    for (const QString &qtLocale : qtLocales) {
        if (load(qtLocale)) {
            m_installed = QCoreApplication::installTranslator(&m_translator);
            break;
        }
    }
    // Installed last, so searched first.
    for (const QString &qtLocale : qtLocales) {
        if (m_additions.load(QStringLiteral("qtbase_additions_") + qtLocale,
                             m_programFolder + QStringLiteral("translations"))) {
            m_additionsInstalled = QCoreApplication::installTranslator(&m_additions);
            break;
        }
    }
}

bool StandardDialogTranslations::load(const QString &qtLocale)
{
    const QString name = QStringLiteral("qtbase_") + qtLocale;
    // QTranslator::load also tries the name shortened at its underscores, so a shorter name in the
    // program folder is taken before Qt's own folder is searched.
    return m_translator.load(name, m_programFolder + QStringLiteral("translations"))
           || m_translator.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
