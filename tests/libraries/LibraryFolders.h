#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// A program folder of the test's own with an "activelibraries" folder that a case
// fills, and a listing of what a folder holds for comparing with literal tables.
class LibraryFolders
{
public:
    QString programFolder() const { return m_dir.path() + u'/'; }
    QString libraries() const { return programFolder() + QStringLiteral("activelibraries/"); }
    QString path(const QString &relative) const { return libraries() + relative; }

    // Writes a file (making its folders) under "activelibraries".
    void write(const QString &relative, const QByteArray &content = "x") const
    {
        const QString file = path(relative);
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(content);
    }

    void makeFolder(const QString &relative) const { QVERIFY(QDir().mkpath(path(relative))); }

    QByteArray read(const QString &relative) const
    {
        QFile in(path(relative));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }

    // Every entry under the folder as "relative/path" (folders end with "/"), sorted;
    // links are listed, not followed.
    static QStringList tree(const QString &folder)
    {
        QStringList entries;
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        const QDir base(folder);
        while (it.hasNext()) {
            const QFileInfo info = it.nextFileInfo();
            entries << base.relativeFilePath(info.filePath())
                           + (info.isDir() && !info.isSymLink() ? QStringLiteral("/") : QString());
        }
        entries.sort();
        return entries;
    }

    QStringList tree() const { return tree(libraries()); }

private:
    QTemporaryDir m_dir;
};
