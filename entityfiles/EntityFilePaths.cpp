/*
 * Reduces names from entity files to single path components and builds paths from them.
 * IsPlainPathComponent accepts just the texts that PlainFileName leaves unchanged, so both share
 * one rule.
 */
#include "entityfiles/EntityFilePaths.h"

#include "entityfiles/SideFile.h"

#include <QFile>
#include <QFileInfo>

QString PlainFileName(const QString &storedName)
{
    // lastIndexOf gives -1 when a separator is missing, so a bare name is kept from position 0.
    const qsizetype separator
        = std::max(storedName.lastIndexOf(u'/'), storedName.lastIndexOf(u'\\'));
    QString name = storedName.mid(separator + 1);
    // Zeros go before the dot test, or two dots with a zero between them would pass it.
    name.remove(QChar(u'\0'));
    if (name == QStringLiteral(".") || name == QStringLiteral(".."))
        return QString();
    return name;
}

bool IsPlainPathComponent(const QString &text)
{
    return !text.isEmpty() && PlainFileName(text) == text;
}

QString ImagesFolderOf(const QString &xmlPath)
{
    const QFileInfo info(xmlPath);
    QString name = info.fileName();
    const qsizetype extension = name.indexOf(QStringLiteral(".xml"));
    if (extension >= 0)
        name.truncate(extension);
    return JoinPath(info.path(), QStringLiteral("images_") + name);
}

QString JoinPath(const QString &folder, const QString &name)
{
    if (folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

QString NumberedFileName(const QString &path, int n)
{
    const qsizetype folderEnd = path.lastIndexOf(u'/') + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot in a folder or at the start of the name does not count: "/a.b/.red" gives
    // "/a.b/.red_2".
    const qsizetype at = dot > folderEnd ? dot : path.size();
    return path.left(at) + u'_' + QString::number(n) + path.mid(at);
}

void RemoveLeftSideFiles(const QString &folder)
{
    SideFile::removeSideFilesIn(QFile::encodeName(folder).toStdString());
}
