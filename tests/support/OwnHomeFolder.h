#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A home folder of the test's own: HOME and XDG_CONFIG_HOME point into a temporary
// folder while it lives, so QStandardPaths names the user's Pictures and Videos folders
// there (from the desktop's user-dirs settings, as on a real desktop) and the user's own
// folders are never looked at.
class OwnHomeFolder
{
public:
    OwnHomeFolder()
    {
        qputenv("HOME", QFile::encodeName(m_dir.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configFolder()));
    }
    ~OwnHomeFolder()
    {
        restore("HOME", m_savedHome);
        restore("XDG_CONFIG_HOME", m_savedConfigHome);
    }
    OwnHomeFolder(const OwnHomeFolder &) = delete;
    OwnHomeFolder &operator=(const OwnHomeFolder &) = delete;

    QString path() const { return m_dir.path(); }
    // The path of name under the home folder; the home folder itself for "".
    QString path(const QString &name) const
    {
        return name.isEmpty() ? path() : path() + u'/' + name;
    }
    QString make(const QString &name) const
    {
        QDir().mkpath(path(name));
        return path(name);
    }
    // The desktop's names of the user's folders, as xdg-user-dirs keeps them, e.g.
    // XDG_PICTURES_DIR="$HOME/Εικόνες".
    void nameUserFolders(const QByteArray &lines) const
    {
        QDir().mkpath(configFolder());
        QFile file(configFolder() + QStringLiteral("/user-dirs.dirs"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines);
    }

private:
    struct Saved
    {
        bool set;
        QByteArray value;
    };
    static Saved saved(const char *name)
    {
        return {qEnvironmentVariableIsSet(name), qgetenv(name)};
    }
    static void restore(const char *name, const Saved &value)
    {
        if (value.set)
            qputenv(name, value.value);
        else
            qunsetenv(name);
    }
    QString configFolder() const { return path(QStringLiteral(".config")); }

    Saved m_savedHome = saved("HOME");
    Saved m_savedConfigHome = saved("XDG_CONFIG_HOME");
    QTemporaryDir m_dir;
};

// The table of where a picker opens, for a picker whose own user folder is ownFolder
// ("Pictures", "Videos"): the folder last used while it exists, else the own folder
// while it exists, else home. Paths are relative to the home folder, "" the home itself.
inline void addStartFolderRows(const QString &ownFolder)
{
    QTest::addColumn<QString>("lastUsed");
    QTest::addColumn<bool>("lastUsedExists");
    QTest::addColumn<bool>("ownFolderExists");
    QTest::addColumn<QString>("opensIn");
    const QString trips = QStringLiteral("Trips/Crete 2024");
    QTest::newRow("last used exists") << trips << true << true << trips;
    QTest::newRow("last used gone") << trips << false << true << ownFolder;
    QTest::newRow("none used: own folder") << QString() << false << true << ownFolder;
    QTest::newRow("own folder missing: home") << QString() << false << false << QString();
}

// The current row of that table laid out in the home folder.
struct StartFolderCase
{
    QString lastUsed; // a path, empty when none was used
    QString opensIn;  // a path
};

inline StartFolderCase arrangeStartFolderCase(const OwnHomeFolder &home, const QString &ownFolder)
{
    QFETCH(QString, lastUsed);
    QFETCH(bool, lastUsedExists);
    QFETCH(bool, ownFolderExists);
    QFETCH(QString, opensIn);
    if (lastUsedExists)
        home.make(lastUsed);
    if (ownFolderExists)
        home.make(ownFolder);
    return {lastUsed.isEmpty() ? QString() : home.path(lastUsed), home.path(opensIn)};
}
