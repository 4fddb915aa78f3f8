/*
 * Saves a file by writing it beside its target and renaming it over the target once its bytes are
 * on disk, so the old file stays whole until then. The order is open, writing through m_file, then
 * putInPlace, or drop to give up. Where the system allows, the new file has no name until
 * putInPlace links it; otherwise it has a side name from the start. m_named holds that name while
 * there is one to remove, and is empty otherwise.
 */
#include "entityfiles/SideFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

namespace {

constexpr const char *SideMark = ".saving.";
constexpr std::size_t SideLetters = 6; // as mkostemp's "XXXXXX"

// "a.mof" gives ".", "/a.mof" gives "/" and "/d/a.mof" gives "/d".
std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string fileNameOf(const std::string &path)
{
    // Without a slash rfind returns npos, and npos + 1 wraps to 0, so the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

// Reads errno, so it must be called right after the failing call and before any cleanup that could
// change it.
std::string systemError(const char *action, const std::string &path)
{
    return std::string("Cannot ") + action + " \"" + path + "\": " + std::strerror(errno);
}

// The process's file-creation mask, read once (reading it means setting it).
mode_t processUmask()
{
    static const mode_t mask = [] {
        const mode_t current = ::umask(0);
        ::umask(current);
        return current;
    }();
    return mask;
}

std::string randomLetters()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 random{std::random_device{}()};
    // The bounds are inclusive and sizeof counts the closing zero, so the last index is 63 - 2 =
    // 61, the digit 9.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    std::string text;
    for (std::size_t i = 0; i < SideLetters; ++i)
        text += letters[pick(random)];
    return text;
}

bool isSideLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Calls found(name) for every entry of the folder.
template<typename Found> void forEachEntry(const std::string &folder, Found found)
{
    DIR *dir = ::opendir(folder.c_str());
    // A folder that cannot be opened is treated as having no entries.
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir))
        found(std::string(entry->d_name));
    ::closedir(dir);
}

// Removes the side files in the folder whose names begin with prefix; unlink removes a
// link itself, never what it points to.
void removeSideFiles(const std::string &folder, const std::string &prefix)
{
    forEachEntry(folder, [&](const std::string &name) {
        if (name.compare(0, prefix.size(), prefix) == 0 && SideFile::isSideName(name))
            ::unlink((folder + '/' + name).c_str());
    });
}

} // namespace

std::string SideFile::sidePrefix(const std::string &target)
{
    // "/d/a.mof" gives "/d/.a.mof.saving.", to which six letters are added.
    return folderOf(target) + "/." + fileNameOf(target) + SideMark;
}

bool SideFile::isSideName(const std::string &fileName)
{
    // The last mark counts, so a target whose own name contains the mark is still recognised. At
    // least one character must stand between the leading dot and the mark: ".saving.abcdef" is
    // refused.
    const std::size_t mark = fileName.rfind(SideMark);
    if (fileName.size() < 2 || fileName[0] != '.' || mark == std::string::npos || mark < 2)
        return false;
    const std::string letters = fileName.substr(mark + std::strlen(SideMark));
    return letters.size() == SideLetters
        && std::all_of(letters.begin(), letters.end(), isSideLetter);
}

void SideFile::removeSideFilesIn(const std::string &folder)
{
    // The empty prefix matches every name, which leaves the choice to isSideName alone.
    removeSideFiles(folder, std::string());
}

bool SideFile::open(const std::string &target, std::string &error)
{
    // Lets go of an earlier file, so the object can be used again. Side files left over for this
    // same target are then cleared too.
    drop();
    m_target = target;
    const std::string folder = folderOf(target);
    removeSideFiles(folder, "." + fileNameOf(target) + SideMark);
    // An unnamed file vanishes by itself if the process ends before it is linked.
    int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    // These errors can mean that the kernel or file system has no unnamed files. Others, such as a
    // missing permission, fail at once.
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // mkostemp replaces the X letters in place, so m_named then holds the real name.
        m_named = sidePrefix(target) + std::string(SideLetters, 'X');
        fd = ::mkostemp(m_named.data(), O_CLOEXEC);
        // mkostemp makes the file private; a saved file gets the usual mode.
        if (fd >= 0)
            ::fchmod(fd, 0666 & ~processUmask());
    }
    if (fd < 0) {
        error = systemError("create the file", target);
        // No file was created under this name, so a later drop must not try to unlink it.
        m_named.clear();
        return false;
    }
    m_file = ::fdopen(fd, "w+b");
    if (!m_file) {
        error = systemError("create the file", target);
        ::close(fd);
        drop();
        return false;
    }
    return true;
}

bool SideFile::linkUnderSideName(std::string &error)
{
    // The open file is reached through its link in /proc, which AT_SYMLINK_FOLLOW makes linkat
    // resolve. linkat cannot replace an existing file, hence a side name first and a rename
    // afterwards.
    const std::string self = "/proc/self/fd/" + std::to_string(::fileno(m_file));
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::string side = sidePrefix(m_target) + randomLetters();
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, side.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            m_named = side;
            return true;
        }
        // Only a name already taken is worth another try with new letters.
        if (errno != EEXIST)
            break;
    }
    error = systemError("create the file", m_target);
    return false;
}

bool SideFile::putInPlace(std::string &error)
{
    // The data must be on disk before the rename, or a crash could leave the target's name on an
    // incomplete file. On any failure here the file stays open and the target untouched, until
    // drop cleans up.
    if (std::fflush(m_file) != 0 || ::fsync(::fileno(m_file)) != 0) {
        error = systemError("write the file", m_target);
        return false;
    }
    if (m_named.empty() && !linkUnderSideName(error))
        return false;
    if (::rename(m_named.c_str(), m_target.c_str()) != 0) {
        error = systemError("replace the file", m_target);
        return false;
    }
    // The side name no longer exists after the rename, so drop has nothing left to remove.
    m_named.clear();
    std::fclose(m_file);
    m_file = nullptr;
    return true;
}

// Abandons the new file without touching the target. Both members are reset, so calling it again,
// or after putInPlace has succeeded, does nothing.
void SideFile::drop()
{
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
    if (!m_named.empty())
        ::unlink(m_named.c_str());
    m_named.clear();
}
