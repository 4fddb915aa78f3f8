#pragma once

#include <QStandardPaths>
#include <QString>

#include <optional>

class LanguageTexts;
class UserMessages;

// The folder that one of the editor's pickers last used, kept under the picker's key in
// section "folders" of "ostrel.cfg", so that the picker opens there after a restart
// too. A file without the section, as earlier versions wrote, reads as "none used yet",
// and earlier versions pass over the section.
class PickerFolder
{
public:
    static inline const QString Section = QStringLiteral("folders");
    // The entity card's picture dialog and the icon panel's folder picker.
    static inline const QString PictureKey = QStringLiteral("picture");
    static inline const QString IconFolderKey = QStringLiteral("icons");

    // usersFolder is the user's own folder where the picker opens before any use; a
    // failed write is told in the language of texts at the time.
    PickerFolder(const QString &configPath, const QString &key,
                 QStandardPaths::StandardLocation usersFolder, const LanguageTexts &texts,
                 UserMessages &messages);

    // The folder last used while it still exists; else the user's own folder of the
    // kind; else the home folder.
    QString startFolder() const;
    // Keeps the folder for this run and writes it to the file. A failed write is told
    // once a run; the folder is kept for this run all the same.
    void remember(const QString &folder);

private:
    // Read from the file when a picker first opens, not while the window is made.
    const QString &lastUsed() const;

    QString m_configPath;
    QString m_key;
    QStandardPaths::StandardLocation m_usersFolder;
    const LanguageTexts &m_texts;
    UserMessages &m_messages;
    mutable std::optional<QString> m_lastUsed;
    bool m_lastUsedWritten = true;
    bool m_failureTold = false;
};
