#pragma once

#include <cstdio>
#include <string>

// A file written beside its target and put in its place whole: opened without a name
// (O_TMPFILE) in the target's folder where the file system offers it, else under a
// hidden side name; synced, then linked under the side name and renamed over the
// target. A side name is the target's own name, hidden, with ".saving." and six
// letters: a save killed between link and rename leaves one that the next save of the
// same target, or a listing of its folder, recognises and removes. No Qt, as the
// compound-file writer uses it.
class SideFile
{
public:
    SideFile() = default;
    SideFile(const SideFile &) = delete;
    SideFile &operator=(const SideFile &) = delete;
    ~SideFile() { drop(); }

    // Removes the side files a killed save of the target left, then opens the new file.
    bool open(const std::string &target, std::string &error);
    std::FILE *stream() const { return m_file; }
    // Writes the data through to the disk, then gives the file the target's name.
    bool putInPlace(std::string &error);
    // Forgets the file: nothing of it stays.
    void drop();

    // Whether the plain file name is a side name (of any target).
    static bool isSideName(const std::string &fileName);
    // Removes every side file in the folder.
    static void removeSideFilesIn(const std::string &folder);

private:
    static std::string sidePrefix(const std::string &target);
    bool linkUnderSideName(std::string &error);

    std::string m_target;
    std::string m_named; // the side name, empty while the file has none
    std::FILE *m_file = nullptr;
};
