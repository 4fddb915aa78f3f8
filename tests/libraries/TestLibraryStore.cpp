/*
 * Runs LibraryStore and the free functions that copy, move and delete entity files against real
 * files in a temporary folder. The cases build small trees with LibraryFolders, make a call and
 * compare what is left on disk with a literal listing, so that a file too many shows as well as a
 * missing one. MoveEntityFiles and DeleteFolderTree are judged by the disk alone. The main rules
 * are that links are not followed, a failed move loses nothing and a refused name changes nothing.
 */
#include "libraries/LibraryStore.h"
#include "tests/libraries/LibraryFolders.h"

#include <QTest>

using Creation = LibraryStore::Creation;

class TestLibraryStore : public QObject
{
    Q_OBJECT

private slots:
    void listsTheFoldersOfActivelibrariesAsLibraries()
    {
        LibraryFolders folders;
        folders.makeFolder("Animals");
        folders.makeFolder("_test__");
        folders.makeFolder("Plants/images_Tree");
        // A file beside the library folders is no library, and neither is the images_Tree folder
        // one level down.
        folders.write("stray.xml");
        QStringList names = LibraryStore(folders.programFolder()).libraryNames();
        // Sorted first, so that the case does not depend on the order of the listing.
        names.sort();
        QCOMPARE(names, QStringList({"Animals", "Plants", "_test__"}));
    }

    void withoutActivelibrariesEveryListIsEmpty()
    {
        // LibraryFolders makes activelibraries with the first write() or makeFolder(), so here it
        // does not exist.
        LibraryFolders folders;
        const LibraryStore store(folders.programFolder());
        QVERIFY(store.libraryNames().isEmpty());
        QVERIFY(store.entityNames("Animals").isEmpty());
    }

    void listsTheEntityFilesOfALibrary()
    {
        LibraryFolders folders;
        folders.write("Zoo/gamma.xml");
        // The suffix counts in capitals too, and the name comes back as it is stored.
        folders.write("Zoo/Alpha.XML");
        folders.write("Zoo/beta.xml");
        folders.write("Zoo/beta.mof");
        folders.write("Zoo/notes.txt");
        folders.write("Zoo/images_beta/beta.png");
        // A folder is no entity, even if its name ends in .xml.
        folders.makeFolder("Zoo/folder.xml");
        const LibraryStore store(folders.programFolder());
        QStringList enumerated = store.entityNames("Zoo");
        enumerated.sort();
        QCOMPARE(enumerated, QStringList({"Alpha.XML", "beta.xml", "gamma.xml"}));
        // Compared unsorted, as this method has to deliver the order itself.
        QCOMPARE(store.sortedEntityNames("Zoo"), QStringList({"Alpha.XML", "beta.xml", "gamma.xml"}));
    }

    // Saves killed between writing and renaming leave hidden side files; a listing
    // of the library removes them and nothing else.
    void listingRemovesLeftSideFiles()
    {
        LibraryFolders folders;
        folders.write("Zoo/beta.xml");
        folders.write("Zoo/.beta.xml.saving.a1B2c3");
        // The side files that go have a leading dot and six characters after ".saving."; one for a
        // .mof file goes too, though the listing names .xml files. The next two stay: "toolong1"
        // has eight characters, and the other lacks the leading dot.
        folders.write("Zoo/.beta.mof.saving.Zz9yX0");
        folders.write("Zoo/.beta.xml.saving.toolong1");
        folders.write("Zoo/beta.xml.saving.a1B2c3");
        folders.write("Zoo/.hidden");
        QCOMPARE(LibraryStore(folders.programFolder()).entityNames("Zoo"), QStringList{"beta.xml"});
        // Without the Hidden flag the names with a leading dot would be missing here, and the
        // check could not tell whether they were removed.
        QStringList left = QDir(folders.path("Zoo"))
                               .entryList(QDir::Files | QDir::Hidden);
        left.sort();
        QCOMPARE(left, QStringList({".beta.xml.saving.toolong1", ".hidden", "beta.xml",
                                    "beta.xml.saving.a1B2c3"}));
    }

    void anEmptyLibraryNameListsNoEntities()
    {
        LibraryFolders folders;
        // An empty name would lead to activelibraries itself, where this file would be found.
        folders.write("stray.xml");
        QVERIFY(LibraryStore(folders.programFolder()).entityNames("").isEmpty());
    }

    void copyTakesTheFileAndTheFilesOfItsPictureFolder()
    {
        LibraryFolders folders;
        folders.write("A/Car.xml", "new car");
        folders.write("A/images_Car/wheel.png", "new wheel");
        folders.write("A/images_Car/.hidden.png", "hidden");
        // Subfolders of the picture folder are not copied: this file is missing from the expected
        // tree of B.
        folders.write("A/images_Car/parts/bolt.png");
        folders.write("B/Car.xml", "old car");
        folders.write("B/images_Car/wheel.png", "old wheel");
        // Pictures that only the target has survive, so the copy merges into the folder and does
        // not replace it.
        folders.write("B/images_Car/door.png", "old door");
        QVERIFY(CopyEntityFiles(folders.path("A/Car.xml"), folders.path("B/Car.xml")));
        QCOMPARE(folders.read("B/Car.xml"), QByteArray("new car"));
        QCOMPARE(folders.read("B/images_Car/wheel.png"), QByteArray("new wheel"));
        QCOMPARE(LibraryFolders::tree(folders.path("B")),
                 QStringList({"Car.xml", "images_Car/", "images_Car/.hidden.png",
                              "images_Car/door.png", "images_Car/wheel.png"}));
        QCOMPARE(folders.read("A/Car.xml"), QByteArray("new car"));
    }

    void copyWithoutPictureFolderMakesAnEmptyOne()
    {
        LibraryFolders folders;
        folders.write("A/Car.xml");
        folders.makeFolder("B");
        QVERIFY(CopyEntityFiles(folders.path("A/Car.xml"), folders.path("B/Car.xml")));
        // The picture folder is made even when the source has none.
        QCOMPARE(LibraryFolders::tree(folders.path("B")), QStringList({"Car.xml", "images_Car/"}));
    }

    void copyOrMoveOntoItselfLeavesTheEntityIntact_data()
    {
        QTest::addColumn<bool>("move");
        QTest::addColumn<QString>("target");
        QTest::newRow("copy") << false << "A/Car.xml";
        QTest::newRow("move") << true << "A/Car.xml";
        // Link leads to A, so the two paths differ as text but name the same file. Comparing the
        // strings alone would let a copy overwrite its own source, or a move delete it.
        QTest::newRow("copy through a link") << false << "Link/Car.xml";
        QTest::newRow("move through a link") << true << "Link/Car.xml";
        QTest::newRow("move in a roundabout path") << true << "A/../A/./Car.xml";
    }
    void copyOrMoveOntoItselfLeavesTheEntityIntact()
    {
        QFETCH(bool, move);
        QFETCH(QString, target);
        LibraryFolders folders;
        folders.write("A/Car.xml", "car");
        folders.write("A/images_Car/wheel.png", "wheel");
        QVERIFY(QFile::link(folders.path("A"), folders.path("Link")));
        // A move onto itself must skip the deletion as well as the copy, or the entity would be
        // gone.
        if (move)
            MoveEntityFiles(folders.path("A/Car.xml"), folders.path(target));
        else
            QVERIFY(CopyEntityFiles(folders.path("A/Car.xml"), folders.path(target)));
        QCOMPARE(folders.read("A/Car.xml"), QByteArray("car"));
        QCOMPARE(folders.read("A/images_Car/wheel.png"), QByteArray("wheel"));
    }

    void moveDeletesTheSourceButNotItsMofFile()
    {
        LibraryFolders folders;
        folders.write("A/Car.xml", "car");
        folders.write("A/Car.mof", "mof");
        folders.write("A/images_Car/wheel.png", "wheel");
        // The move copies the files directly in the picture folder, then removes that folder
        // whole, so this nested file ends up in neither library.
        folders.write("A/images_Car/parts/bolt.png");
        folders.makeFolder("B");
        MoveEntityFiles(folders.path("A/Car.xml"), folders.path("B/Car.xml"));
        QCOMPARE(folders.tree(), QStringList({"A/", "A/Car.mof", "B/", "B/Car.xml", "B/images_Car/",
                                              "B/images_Car/wheel.png"}));
    }

    void aMoveThatCannotCopyKeepsTheSource()
    {
        LibraryFolders folders;
        folders.write("A/Car.xml", "car");
        folders.write("A/images_Car/wheel.png", "wheel");
        // A plain file stands where the target folder should be, so the copy fails, and the source
        // must then not be deleted.
        folders.write("NotAFolder", "file");
        MoveEntityFiles(folders.path("A/Car.xml"), folders.path("NotAFolder/Car.xml"));
        QCOMPARE(folders.tree(), QStringList({"A/", "A/Car.xml", "A/images_Car/",
                                              "A/images_Car/wheel.png", "NotAFolder"}));
    }

    void deleteFolderTreeDeletesEverythingInside()
    {
        LibraryFolders folders;
        folders.write("Lib/Car.xml");
        folders.write("Lib/images_Car/a.png");
        folders.write("Lib/images_Car/deep/er/b.png");
        // A hidden file that the deletion overlooked would keep the folder from being removed.
        folders.write("Lib/.hidden");
        folders.makeFolder("Other");
        DeleteFolderTree(folders.libraries(), "Lib");
        QCOMPARE(folders.tree(), QStringList({"Other/"}));
    }

    void deleteFolderTreeRemovesLinksWithoutFollowingThem()
    {
        LibraryFolders folders;
        folders.write("Outside/keep.png", "keep");
        folders.write("Lib/images_Car/a.png");
        // One link leads to a folder and one to a file. Following the first would delete keep.png,
        // which belongs to another library.
        QVERIFY(QFile::link(folders.path("Outside"), folders.path("Lib/images_Car/linked")));
        QVERIFY(QFile::link(folders.path("Outside/keep.png"), folders.path("Lib/file-link.png")));
        DeleteFolderTree(folders.libraries(), "Lib");
        QCOMPARE(folders.tree(), QStringList({"Outside/", "Outside/keep.png"}));
    }

    void deleteFolderTreeOfALinkRemovesOnlyTheLink()
    {
        LibraryFolders folders;
        folders.write("Outside/Car.xml", "car");
        QVERIFY(QFile::link(folders.path("Outside"), folders.path("Linked")));
        // Here the named folder is itself a link, so the test for links must come before going
        // inside.
        DeleteFolderTree(folders.libraries(), "Linked");
        QCOMPARE(folders.tree(), QStringList({"Outside/", "Outside/Car.xml"}));
    }

    void deleteFolderTreeRefusesNamesThatAreNotOneFolder_data()
    {
        QTest::addColumn<QString>("name");
        // None of these names a single folder directly under activelibraries: the empty name and
        // the dot lead to that folder itself, two dots to the program folder above it, and the
        // last to a folder inside a library.
        QTest::newRow("empty") << "";
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("nested") << "Lib/images_Car";
    }
    void deleteFolderTreeRefusesNamesThatAreNotOneFolder()
    {
        QFETCH(QString, name);
        LibraryFolders folders;
        folders.write("Lib/images_Car/a.png");
        const QStringList before = folders.tree();
        DeleteFolderTree(folders.libraries(), name);
        // Called after the free function, since both ways in must refuse the name.
        LibraryStore(folders.programFolder()).deleteLibrary(name);
        QCOMPARE(folders.tree(), before);
    }

    void deleteEntityTakesItsFileAndPictureFolder()
    {
        LibraryFolders folders;
        folders.write("Lib/Car.xml");
        // The .mof file shares the base name but stays; only the named file and images_Car go.
        folders.write("Lib/Car.mof");
        folders.write("Lib/images_Car/a.png");
        folders.write("Lib/Bus.xml");
        LibraryStore(folders.programFolder()).deleteEntity("Lib", "Car.xml");
        QCOMPARE(folders.tree(), QStringList({"Lib/", "Lib/Bus.xml", "Lib/Car.mof"}));
    }

    void createLibrary_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Creation>("creation");
        QTest::newRow("new") << "Vehicles" << Creation::Created;
        QTest::newRow("blank inside") << "My library" << Creation::Created;
        QTest::newRow("existing") << "Animals" << Creation::Exists;
        // An empty name is answered like an existing library and not like an invalid name.
        QTest::newRow("empty") << "" << Creation::Exists;
        QTest::newRow("hyphen") << "New-lib" << Creation::InvalidName;
        QTest::newRow("full stop") << "New.lib" << Creation::InvalidName;
        QTest::newRow("dot dot") << ".." << Creation::InvalidName;
        QTest::newRow("separator") << "a/b" << Creation::InvalidName;
        // The end of a test would delete it with all it holds.
        QTest::newRow("test library") << "_test__" << Creation::Reserved;
        // The reserved name is matched without regard to case.
        QTest::newRow("test library in capitals") << "_Test__" << Creation::Reserved;
        QTest::newRow("greek") << "Φυσική" << Creation::Created;
        // Greek letters pass, while accented Latin and Cyrillic ones are refused, so the limit is
        // not plain ASCII.
        QTest::newRow("latin accents") << "Café" << Creation::OutsideLinkCode;
        QTest::newRow("cyrillic") << "Физика" << Creation::OutsideLinkCode;
        // This character takes two UTF-16 units in a QString, so the check meets a surrogate pair.
        QTest::newRow("outside the basic plane") << "Lab\U0001F600" << Creation::OutsideLinkCode;
    }
    void createLibrary()
    {
        QFETCH(QString, name);
        QFETCH(Creation, creation);
        LibraryFolders folders;
        folders.makeFolder("Animals");
        const LibraryStore store(folders.programFolder());
        QCOMPARE(store.createLibrary(name), creation);
        QStringList expected = {"Animals/"};
        // A refused name must leave the disk as it was, with Animals alone.
        if (creation == Creation::Created)
            expected << name + u'/';
        // tree() returns its entries sorted, so the expected list needs the same order.
        expected.sort();
        QCOMPARE(folders.tree(), expected);
    }

    void createLibraryMakesAMissingActivelibraries()
    {
        LibraryFolders folders;
        const LibraryStore store(folders.programFolder());
        QCOMPARE(store.createLibrary("Vehicles"), Creation::Created);
        // The same store finds the new folder, so its listing must not rest on what was there when
        // it was built.
        QCOMPARE(store.libraryNames(), QStringList({"Vehicles"}));
    }
};

QTEST_GUILESS_MAIN(TestLibraryStore)
#include "TestLibraryStore.moc"
