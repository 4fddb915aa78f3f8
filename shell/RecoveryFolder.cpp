#include "shell/RecoveryFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUuid>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RecoveryFolder {

const QString ImageFileName = QStringLiteral("image.cbor");
const QString LockFileName = QStringLiteral("lock");

namespace {

// The empty placeholder picture of earlier versions. Their copies themselves (a MOF
// file and its origin) are the user's work and stay where they are.
const QStringList EarlierFileNames = {QStringLiteral("none.png")};

const QRegularExpression &pictureCopyPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^picture-[0-9]+(\\.[A-Za-z0-9]{1,8})?$"));
    return pattern;
}

bool isOwnName(const QString &name)
{
    // The image's and the lock's side files: a save in progress, a stale lock's removal.
    return name == ImageFileName || name.startsWith(ImageFileName + u'.') || name == LockFileName
        || name == LockFileName + QStringLiteral(".rmlock") || isPictureCopyName(name)
        || EarlierFileNames.contains(name);
}

// A folder opened without following a link at its last step; closed with the object.
class FolderHandle
{
public:
    explicit FolderHandle(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(),
                      O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC))
    {
    }
    FolderHandle(int parent, const char *name)
        : m_fd(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC))
    {
    }
    ~FolderHandle()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderHandle(const FolderHandle &) = delete;
    FolderHandle &operator=(const FolderHandle &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }

    // The raw names of the folder's entries, without "." and "..".
    QList<QByteArray> entries() const
    {
        QList<QByteArray> names;
        const int copy = ::dup(m_fd);
        DIR *dir = copy >= 0 ? ::fdopendir(copy) : nullptr;
        if (!dir) {
            if (copy >= 0)
                ::close(copy);
            return names;
        }
        ::rewinddir(dir);
        while (const dirent *entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names.append(name);
        }
        ::closedir(dir);
        return names;
    }

    // The entry's type as it is, a link being a link.
    mode_t typeOf(const QByteArray &name) const
    {
        struct stat status = {};
        if (::fstatat(m_fd, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            return 0;
        return status.st_mode & S_IFMT;
    }

private:
    int m_fd;
};

bool isValidUtf8(const QByteArray &name)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(name);
    return !decoder.hasError() && QFile::encodeName(decoded) == name;
}

// Empties a folder of links and of the editor's own regular files, then removes it
// when nothing else is left. A folder inside is treated alike only when it is the lock.
void removeOwnEntries(int parent, const QByteArray &name)
{
    {
        const FolderHandle folder(parent, name.constData());
        if (!folder.isOpen())
            return;
        for (const QByteArray &entry : folder.entries()) {
            const mode_t type = folder.typeOf(entry);
            const QString entryName = QFile::decodeName(entry);
            if (type == S_IFLNK || (type == S_IFREG && isOwnName(entryName)))
                ::unlinkat(folder.fd(), entry.constData(), 0);
            else if (type == S_IFDIR && entryName == LockFileName)
                removeOwnEntries(folder.fd(), entry);
        }
    }
    ::unlinkat(parent, name.constData(), AT_REMOVEDIR);
}

// Splits a path into the folder that holds it and its last name.
std::pair<QString, QByteArray> splitPath(const QString &path)
{
    const QFileInfo info(path);
    return {info.path(), QFile::encodeName(info.fileName())};
}

bool isLockContent(const QByteArray &content)
{
    // QLockFile writes the process number on the first line.
    const QByteArray firstLine = content.left(content.indexOf('\n'));
    bool number = false;
    return firstLine.trimmed().toLongLong(&number) > 0 && number;
}

} // namespace

QString pictureCopyName(int number, const QString &originalPath)
{
    static const QRegularExpression plainSuffix(QStringLiteral("^[A-Za-z0-9]{1,8}$"));
    const QString suffix = QFileInfo(originalPath).suffix();
    const QString name = QStringLiteral("picture-%1").arg(number);
    return plainSuffix.match(suffix).hasMatch() ? name + u'.' + suffix : name;
}

bool isPictureCopyName(const QString &name)
{
    return pictureCopyPattern().match(name).hasMatch();
}

bool usable(const QString &root)
{
    return !root.isEmpty() && !QFileInfo(root).isSymLink();
}

QStringList copyFolders(const QString &root)
{
    QStringList folders;
    const FolderHandle folder(root);
    if (!usable(root) || !folder.isOpen())
        return folders;
    for (QByteArray name : folder.entries()) {
        const mode_t type = folder.typeOf(name);
        if (type == S_IFLNK) {
            ::unlinkat(folder.fd(), name.constData(), 0);
            continue;
        }
        if (type != S_IFDIR)
            continue;
        if (!isValidUtf8(name)) {
            const QByteArray valid = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
            if (::renameat(folder.fd(), name.constData(), folder.fd(), valid.constData()) != 0)
                continue;
            name = valid;
        }
        folders.append(root + u'/' + QFile::decodeName(name));
    }
    return folders;
}

void clearBrokenLock(const QString &folder)
{
    const FolderHandle handle(folder);
    if (!handle.isOpen())
        return;
    const QByteArray lock = QFile::encodeName(LockFileName);
    switch (handle.typeOf(lock)) {
    case 0:
        return; // no lock at all
    case S_IFREG:
        break;
    case S_IFDIR:
        removeOwnEntries(handle.fd(), lock);
        return;
    default:
        // A link, a pipe or a device: removed as what it is, never opened.
        ::unlinkat(handle.fd(), lock.constData(), 0);
        return;
    }
    const int fd = ::openat(handle.fd(), lock.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    char content[256];
    const ssize_t length = ::read(fd, content, sizeof content);
    ::close(fd);
    if (length >= 0 && !isLockContent(QByteArray(content, int(length))))
        ::unlinkat(handle.fd(), lock.constData(), 0);
}

void removeOwnFiles(const QString &folder)
{
    const auto [parent, name] = splitPath(folder);
    const FolderHandle parentHandle(parent);
    if (parentHandle.isOpen() && parentHandle.typeOf(name) == S_IFDIR)
        removeOwnEntries(parentHandle.fd(), name);
}

void removeOwnFile(const QString &folder, const QString &name)
{
    const FolderHandle handle(folder);
    const QByteArray entry = QFile::encodeName(name);
    const mode_t type = handle.isOpen() ? handle.typeOf(entry) : 0;
    if (!name.contains(u'/') && (type == S_IFREG || type == S_IFLNK))
        ::unlinkat(handle.fd(), entry.constData(), 0);
}

bool isOwnFile(const QString &folder, const QString &name)
{
    const FolderHandle handle(folder);
    return handle.isOpen() && !name.contains(u'/') && name != QStringLiteral("..")
        && handle.typeOf(QFile::encodeName(name)) == S_IFREG;
}

} // namespace RecoveryFolder
