/*
 * Finds the language file for a state record and reads texts from it. Both openFor and readText
 * may change the record: once a language's file is not found, the record says English, and later
 * calls start from there. Values are cut to one character less than the buffer size.
 */
#include "capture/language/WizardLanguage.h"

#include "capture/engine/ControlState.h"
#include "core/LanguageTexts.h"

#include <QDir>
#include <QFileInfo>

QString WizardLanguage::fileName(const QString &language)
{
    return language + QStringLiteral("_LNG.ini");
}

QString WizardLanguage::ReadLanguageKey(const IniFile &file, const QString &section,
                                        const QString &key)
{
    return file.readString(section, key, QString(), ValueBufferSize - 1);
}

IniFile WizardLanguage::openFor(ControlState &state, const QString &controlFolder)
{
    const QDir folder(controlFolder);
    // A language name is a plain file-name part; one that would lead out of the
    // control's folder counts as a missing file.
    const QString name = fileName(state.application_language);
    const QFileInfo file(folder.filePath(name));
    if (name.contains(u'/') || !file.isFile())
        state.application_language = QStringLiteral("English");
    // The name is built again, since the language may just have become English.
    return openLanguageFile(folder.filePath(fileName(state.application_language)));
}

// Opens the file afresh on each call, so a language changed in between takes effect at once.
QString WizardLanguage::readText(ControlState &state, const QString &controlFolder,
                                 const QString &section, const QString &key,
                                 const QString &english)
{
    const IniFile file = openFor(state, controlFolder);
    return file.readString(section, key, english, ValueBufferSize - 1);
}
