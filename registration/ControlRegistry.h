#pragma once

#include <QString>

// The per-user control registry: which file serves a control class. A self-registering
// control records its class identifier with the path of its own file; a host looks the
// class up to load the file and create the control. The records live in one INI file,
// "ostrel/controls.ini" under the user's configuration folder ($XDG_CONFIG_HOME, or
// ~/.config when that is unset or not absolute), section "classes", one key per class.
// Class identifiers are compared without regard to case, as braced texts.
class ControlRegistry
{
public:
    // The registry of the current user.
    ControlRegistry();
    // A registry kept in the given file (tests, other users).
    explicit ControlRegistry(const QString &filePath);

    static QString defaultFilePath();
    QString filePath() const { return m_filePath; }

    // Records (or replaces) the file of a class; false when the registry cannot be written.
    bool record(const QString &classId, const QString &controlFilePath);
    // Forgets a class; true when it is no longer recorded.
    bool remove(const QString &classId);
    // The file recorded for a class; empty when the class is not registered.
    QString pathOf(const QString &classId) const;

    QString errorString() const { return m_error; }

private:
    QString m_filePath;
    QString m_error;
};
