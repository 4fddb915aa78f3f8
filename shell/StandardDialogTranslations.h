#pragma once

#include <QString>
#include <QTranslator>

// The texts Qt draws itself (Yes, No, Cancel and OK, the file and colour dialogs)
// follow the editor's language file: Qt's catalogue of that language is installed
// while a Greek, French, Portuguese or Spanish file is in use, and none for English or
// a file of another name. The editor's own catalogues in "translations" of the program
// folder come before Qt's, as Qt ships no Greek and no European Portuguese one; the
// editor's additions to a catalogue of Qt's ("qtbase_additions_<locale>", texts that it
// lacks) are installed on top of it.
class StandardDialogTranslations
{
public:
    // programFolder ends with "/".
    explicit StandardDialogTranslations(const QString &programFolder);
    ~StandardDialogTranslations();
    StandardDialogTranslations(const StandardDialogTranslations &) = delete;
    StandardDialogTranslations &operator=(const StandardDialogTranslations &) = delete;

    // languageFile: the full path of the language file just applied.
    void follow(const QString &languageFile);
    // The catalogue in use, or empty.
    QString catalogue() const { return m_installed ? m_translator.filePath() : QString(); }

private:
    bool load(const QString &qtLocale);
    void remove();

    QString m_programFolder;
    QTranslator m_translator;
    QTranslator m_additions;
    bool m_installed = false;
    bool m_additionsInstalled = false;
};
