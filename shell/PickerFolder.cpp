/*
 * Remembers a picker's folder in memory and in the configuration file, and derives from it where
 * the picker opens. The file is read once, on first need; afterwards the cached value answers.
 */
#include "shell/PickerFolder.h"

#include "core/IniFile.h"
#include "core/LanguageTexts.h"
#include "core/StartFolder.h"
#include "core/UserMessages.h"

namespace {

// Room for any path the system allows, so that a long one is never read back cut.
constexpr int PathChars = 64 * 1024;
// The folder could not be written to "ostrel.cfg".
constexpr int FolderNotKeptKey = 219;

} // namespace

PickerFolder::PickerFolder(const QString &configPath, const QString &key,
                           QStandardPaths::StandardLocation usersFolder,
                           const LanguageTexts &texts, UserMessages &messages)
    : m_configPath(configPath)
    , m_key(key)
    , m_usersFolder(usersFolder)
    , m_texts(texts)
    , m_messages(messages)
{
}

const QString &PickerFolder::lastUsed() const
{
    // An unset optional means "not read yet", so an absent entry, cached as an empty string, is
    // not read again.
    if (!m_lastUsed)
        m_lastUsed = IniFile(m_configPath).readString(Section, m_key, QString(), PathChars);
    return *m_lastUsed;
}

QString PickerFolder::startFolder() const
{
    return StartFolder::forPicker(lastUsed(), m_usersFolder);
}

void PickerFolder::remember(const QString &folder)
{
    // After a failed write the same folder is tried again.
    if (folder == lastUsed() && m_lastUsedWritten)
        return;
    m_lastUsed = folder;
    IniFile config(m_configPath);
    m_lastUsedWritten = config.writeString(Section, m_key, folder);
    if (m_lastUsedWritten) {
        // Success arms the message again: fail, fail, succeed, fail tells the user twice.
        m_failureTold = false;
    } else if (!m_failureTold) {
        m_failureTold = true;
        m_messages.error(m_texts.text(FolderNotKeptKey).arg(folder, config.errorString()));
    }
}
