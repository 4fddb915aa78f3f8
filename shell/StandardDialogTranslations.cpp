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
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
}

void StandardDialogTranslations::follow(const QString &languageFile)
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
    m_installed = false;
    const EditorLanguage *language = languageOfFile(QFileInfo(languageFile).fileName());
    if (!language)
        return;
    for (const QString &qtLocale : QString::fromLatin1(language->qtLocales).split(u' ', Qt::SkipEmptyParts)) {
        if (load(qtLocale)) {
            m_installed = QCoreApplication::installTranslator(&m_translator);
            return;
        }
    }
}

bool StandardDialogTranslations::load(const QString &qtLocale)
{
    const QString name = QStringLiteral("qtbase_") + qtLocale;
    return m_translator.load(name, m_programFolder + QStringLiteral("translations"))
           || m_translator.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
