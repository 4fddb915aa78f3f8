#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The four most recently used entity files, keys "1" (newest) to "4" of section
// "recused" in "ostrel.cfg". The file is read anew by every call, so the list is
// always the one on disk.
class RecentFiles
{
public:
    static constexpr int Count = 4;
    static inline const QString Section = QStringLiteral("recused");

    // One item of the recent-file part of the entity menu; a separator has tag 0.
    struct MenuEntry
    {
        QString caption;
        int tag = 0;
        QString hint;
        bool separator() const { return tag == 0; }
    };

    explicit RecentFiles(const QString &configPath) : m_configPath(configPath) {}

    // The entry of key 1 to 4; empty when missing.
    QString entry(int key) const;
    QStringList entries() const;

    // Puts path first unless it is already entry 1 (case counts); the others move down
    // one place and the fourth drops out. A later equal entry stays where it is.
    // False with errorString() when the file could not be written.
    bool AddRecent(const QString &path);
    // Takes the entry of key out; the later ones move up one place.
    // False with errorString() when the file could not be written.
    bool RemoveRecent(int key);
    QString errorString() const { return m_error; }

    // What the menu shows: a separator and "1: name" ... for the entries present,
    // the name being the file-name part of the path, followed by " (library)" where
    // another file of the list has the same name; the hint is the whole path.
    QList<MenuEntry> menuEntries() const;

private:
    bool write(const QStringList &list);

    QString m_configPath;
    QString m_error;
};
