/*
 * Stores the recent files under numbered keys, with an empty string for a free place. entries()
 * therefore returns Count items whatever the file holds, and the other methods can index the list
 * by key - 1. Adding and removing rearrange that list in memory and write every key back.
 */
#include "shell/RecentFiles.h"

#include "core/IniFile.h"
#include "shell/EntityCommandRules.h"

#include <QFileInfo>

#include <algorithm>

QString RecentFiles::entry(int key) const
{
    return IniFile(m_configPath).readString(Section, QString::number(key));
}

QStringList RecentFiles::entries() const
{
    const IniFile config(m_configPath);
    QStringList list;
    for (int key = 1; key <= Count; ++key)
        list.append(config.readString(Section, QString::number(key)));
    return list;
}

bool RecentFiles::AddRecent(const QString &path)
{
    const QStringList old = entries();
    if (path == old.first())
        return true;
    // With A, B, C, D in the file, adding E gives E, A, B, C, while adding C gives C, A, B, C.
    return write(QStringList{path} + old.first(Count - 1));
}

bool RecentFiles::RemoveRecent(int key)
{
    QStringList list = entries();
    // The key must lie in 1 to Count. The empty string keeps the length: removing key 2 from A, B,
    // C, D leaves A, C, D and an empty place.
    list.removeAt(key - 1);
    list.append(QString());
    return write(list);
}

bool RecentFiles::write(const QStringList &list)
{
    IniFile config(m_configPath);
    for (int key = 1; key <= Count; ++key) {
        if (!config.writeString(Section, QString::number(key), list.at(key - 1))) {
            m_error = config.errorString();
            return false;
        }
    }
    return true;
}

namespace {

// Whether another path of the list is a different file of the same name.
bool nameIsShared(const QStringList &list, const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    return std::any_of(list.begin(), list.end(), [&](const QString &other) {
        return !other.isEmpty() && other != path && QFileInfo(other).fileName() == name;
    });
}

} // namespace

QList<RecentFiles::MenuEntry> RecentFiles::menuEntries() const
{
    const QStringList list = entries();
    QList<MenuEntry> menu;
    if (list.first().isEmpty())
        return menu;
    menu.append({QStringLiteral("-"), 0, QString()});
    for (int key = 1; key <= Count; ++key) {
        const QString &path = list.at(key - 1);
        // A gap does not renumber the rest: with key 2 empty the captions run 1, 3, 4, so a tag
        // remains valid for entry and RemoveRecent.
        if (path.isEmpty())
            continue;
        QString caption = QString::number(key) + QStringLiteral(": ") + QFileInfo(path).fileName();
        if (nameIsShared(list, path))
            caption += QStringLiteral(" (") + EntityCommandRules::LibraryNameOf(path) + u')';
        menu.append({caption, key, path});
    }
    return menu;
}
