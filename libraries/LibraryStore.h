#pragma once

#include <QString>
#include <QStringList>

// The library store: every folder directly inside "activelibraries" beside the
// program is a library, and every <entity>.xml in it an entity file with its picture
// folder images_<entity> beside it. The modeller reads the same folders. MOF files
// that lie there are neither listed nor copied, moved or deleted.
class LibraryStore
{
public:
    static inline const QString FolderName = QStringLiteral("activelibraries");
    // The library the test command writes into while a test runs.
    static inline const QString TestLibrary = QStringLiteral("_test__");

    // Reserved: the test library's name, which no user library may take.
    // OutsideLinkCode: the name holds a character the modeller link cannot carry
    // (its messages are Windows-1253), so the modeller could never find the library.
    enum class Creation { Created, InvalidName, Reserved, OutsideLinkCode, Exists, Failed };

    // dataFolder: the folder the editor writes to (the program folder unless that one
    // is read-only), ending with "/".
    explicit LibraryStore(const QString &dataFolder);

    // "activelibraries/" in the data folder, with its trailing "/".
    QString folder() const { return m_folder; }
    QString libraryFolder(const QString &library) const;
    QString entityPath(const QString &library, const QString &entry) const;

    // The library names in the order in which the file system enumerates them;
    // empty when "activelibraries" does not exist.
    QStringList libraryNames() const;
    // The library's entity files (names with ".xml", matched without regard to case)
    // in enumeration order, and sorted alphabetically for the management dialog.
    QStringList entityNames(const QString &library) const;
    QStringList sortedEntityNames(const QString &library) const;

    // Creates the library folder, and "activelibraries" first when it is missing. An
    // empty name names "activelibraries" itself, which exists. The test library is
    // refused: the end of every test deletes it with all it holds.
    Creation createLibrary(const QString &name) const;
    // Deletes the library folder with all it holds; a name that is not one plain
    // folder name deletes nothing.
    void deleteLibrary(const QString &name) const;
    // Deletes the entity file and, when it exists, its picture folder.
    void deleteEntity(const QString &library, const QString &entry) const;

private:
    QString m_folder;
};

// Copies the entity file (replacing the target) and every file directly inside its
// picture folder; the target picture folder is made even when the source has none.
// Returns true when everything was copied. Source and target naming the same file
// copy nothing and leave it intact.
bool CopyEntityFiles(const QString &source, const QString &target);

// CopyEntityFiles, then deletes the source file and its picture folder. When anything
// could not be copied the source stays whole, and a move onto itself changes nothing.
void MoveEntityFiles(const QString &source, const QString &target);

// Deletes parent + name with all it holds. Symbolic links are removed themselves and
// never followed, so nothing outside the folder is touched; failures of single
// deletions are ignored and a folder that still holds something stays. A name that is
// not one plain folder name (empty, ".", "..", or with a separator) deletes nothing.
void DeleteFolderTree(const QString &parent, const QString &name);
