#include "shell/RecentFiles.h"

#include "core/IniFile.h"

#include <QFileInfo>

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
    const QStringList renewed = QStringList{path} + old.first(Count - 1);
    IniFile config(m_configPath);
    for (int key = 1; key <= Count; ++key) {
        if (!config.writeString(Section, QString::number(key), renewed.at(key - 1))) {
            m_error = config.errorString();
            return false;
        }
    }
    return true;
}

QList<RecentFiles::MenuEntry> RecentFiles::menuEntries() const
{
    const QStringList list = entries();
    QList<MenuEntry> menu;
    if (list.first().isEmpty())
        return menu;
    menu.append({QStringLiteral("-"), 0});
    for (int key = 1; key <= Count; ++key) {
        const QString &path = list.at(key - 1);
        if (!path.isEmpty())
            menu.append({QString::number(key) + QStringLiteral(": ") + QFileInfo(path).fileName(), key});
    }
    return menu;
}
