/*
 * Exercises the recovery copy through real files in temporary folders, and also the interval
 * setting and the termination signal handler. The usual path builds an entity in a Model, writes
 * its snapshot through a RecoveryCopy, destroys that object as if the editor had gone, and then
 * asks leftBehind what the root folder holds. The order matters, because a copy is not offered
 * while the RecoveryCopy that wrote or adopted it is alive. leftBehind also cleans the folder as
 * it looks, so several tests check the disk after the call as well as the list it returns.
 */
#include "core/IniFile.h"
#include "core/LanguageTexts.h"
#include "model/EntityManager.h"
#include "model/PropertySettings.h"
#include "shell/EditorConfig.h"
#include "shell/RecoveryCopy.h"
#include "shell/RecoveryImage.h"
#include "shell/TerminationSignals.h"
#include "tests/support/FileContent.h"
#include "tests/support/RecordingUserMessages.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

// The entities of the restore table.
enum class Case { Plain, Uncovered, SeveralCombinations, DeletedPicture, LogicalRetyped, Texts };
// Lets a Case be stored in a QVariant, which QTest::addColumn and QFETCH need to carry it from the
// table to the test.
Q_DECLARE_METATYPE(Case)

// The recovery copy without a window: where it lies, when it counts as left behind,
// that it reads back as the very snapshot written, and that nothing in the recovery
// folder makes it touch anything outside.
class TestRecoveryCopy : public QObject
{
    Q_OBJECT

private:
    struct Model
    {
        LanguageTexts texts;
        RecordingUserMessages messages;
        // Must stay below texts and messages: members are built in the order they are declared,
        // and both are passed to this one's constructor.
        TEntityManager manager{texts, messages};

        // Dereferences the current entity, so one of the manager's New... calls has to come first.
        EntitySnapshot snapshot() const { return EntitySnapshot::of(*manager.Entity, manager.context()); }
        // The result of withStates is dereferenced unchecked. Call this only after NewSimpleEntity
        // or NewLogicalEntity, not for the plain entity.
        TModellerSimpleEntity &simple() { return *withStates(manager.Entity.get()); }

        // The standard small entity: one property split in two, with an entity state for the
        // second half only. It names no picture file, which the test of a failed write relies on.
        EntitySnapshot rover()
        {
            manager.NewSimpleEntity();
            TModellerSimpleEntity &entity = simple();
            entity.Name = QStringLiteral("Rover");
            entity.Properties[0]->Name = QStringLiteral("speed");
            entity.Properties[0]->SplitState(0);
            // States[1] exists only because of the split just above, so the two steps cannot
            // change places.
            linkStates(entity.AddEntityState(QString(), 0x102030),
                       entity.Properties[0]->States[1].get());
            return snapshot();
        }

        // Two properties of two states each: four combinations.
        TModellerSimpleEntity &twoByTwo()
        {
            // A new simple entity already has its first property, so only the second is added. The
            // reference returned points into this model and must not outlive it.
            manager.NewSimpleEntity();
            TModellerSimpleEntity &entity = simple();
            entity.Name = QStringLiteral("Rover");
            entity.Properties[0]->SplitState(0);
            entity.AddProperty()->SplitState(0);
            return entity;
        }
    };

    // A picture file: the copy keeps its bytes and never decodes it.
    static QString picture(const QTemporaryDir &dir, const QString &name)
    {
        // The name is part of the content, so a test can tell which picture a file was copied
        // from: rover.jpg holds "picture rover.jpg".
        writeFile(dir.filePath(name), "picture " + name.toUtf8());
        return dir.filePath(name);
    }

    // Returns void because QVERIFY and QCOMPARE leave the function they stand in with a plain
    // return.
    static void build(Case which, Model &model, const QTemporaryDir &pictures)
    {
        switch (which) {
        case Case::Plain:
            // Works on manager.Entity directly and splits nothing, so this row covers an entity
            // that has fields, a property and a picture but no entity states.
            model.manager.NewPlainEntity();
            model.manager.Entity->Name = QStringLiteral("Plain");
            model.manager.Entity->Description = QStringLiteral("only fields");
            model.manager.Entity->IconFile = picture(pictures, "plain.jpg");
            model.manager.Entity->AddProperty()->Name = QStringLiteral("mass");
            return;
        case Case::Uncovered: {
            // Three of the four combinations have no entity state; no entity picture yet.
            TModellerSimpleEntity &entity = model.twoByTwo();
            linkStates(entity.AddEntityState(picture(pictures, "one.jpg"), 0x00FF00),
                       entity.Properties[0]->States[1].get());
            return;
        }
        case Case::SeveralCombinations: {
            TModellerSimpleEntity &entity = model.twoByTwo();
            entity.IconFile = picture(pictures, "rover.jpg");
            // Linked to both states of the first property and to one state of the second: 2 x 1,
            // so two of the four combinations share this single entity state.
            TModEntityKatastasi *state = entity.AddEntityState(picture(pictures, "wide.jpg"), 0x00C0FFEE);
            linkStates(state, entity.Properties[0]->States[0].get());
            linkStates(state, entity.Properties[0]->States[1].get());
            linkStates(state, entity.Properties[1]->States[0].get());
            return;
        }
        case Case::DeletedPicture: {
            TModellerSimpleEntity &entity = model.twoByTwo();
            const QString gone = picture(pictures, "gone.jpg");
            linkStates(entity.AddEntityState(gone, 0x123456), entity.Properties[1]->States[1].get());
            // The file goes after the entity has taken its path and before the snapshot is
            // written. The write therefore meets a path with nothing behind it, and must still
            // succeed and keep that path.
            QVERIFY(QFile::remove(gone));
            return;
        }
        case Case::LogicalRetyped: {
            model.manager.NewLogicalEntity();
            TModellerSimpleEntity &entity = model.simple();
            entity.Name = QStringLiteral("Gate");
            TModProperty &property = *entity.Properties[0];
            // The split comes before the change of type, so the property ends up with a type and a
            // number of states reached in two separate steps.
            QVERIFY(property.SplitState(0));
            PropertySettings settings = SettingsOf(entity, property);
            // The setting is a position in the list of types offered for this entity, so it is
            // looked up rather than written as a fixed number.
            settings.typeIndex = int(PropertyTypeList(entity).indexOf(model.manager.context().dataTypes.eventual()));
            QVERIFY(ApplyPropertySettings(entity, property, settings, QStringLiteral("."),
                                          EntityStateForgetter()));
            // Makes sure that the change of type kept both states, since States[1] is used next.
            QCOMPARE(property.States.size(), size_t(2));
            linkStates(entity.AddEntityState(picture(pictures, "open.jpg"), 0xABCDEF),
                       property.States[1].get());
            return;
        }
        case Case::Texts: {
            // Called for the entity it builds; the snapshot it returns is not needed, as the texts
            // change below.
            model.rover();
            TModellerSimpleEntity &entity = model.simple();
            // Line breaks, section headers and key=value pairs would be read as structure in a
            // line-based format such as an INI file. Here they must come back as plain text,
            // character for character.
            entity.Name = QStringLiteral("Crafted\nfile=/elsewhere/important.txt\r\n[origin]");
            entity.Description = QStringLiteral("a=b\n[recovery]\ninterval=0\r\n\"quoted\" \\ back");
            entity.Properties[0]->Unit = QStringLiteral("km/h [=]\n");
            entity.Properties[0]->States[0]->Name = QStringLiteral("[slow]=\n");
            return;
        }
        }
    }

    // Gives an empty string when there is no folder or more than one, so callers can treat an
    // empty result as a failure. Hidden folders count too.
    static QString onlyFolder(const QTemporaryDir &root)
    {
        const QStringList folders = QDir(root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        return folders.size() == 1 ? root.filePath(folders[0]) : QString();
    }

    // A copy of rover left behind by an editor that has gone; returns its folder.
    static QString leftCopy(const QTemporaryDir &root, const QString &fileName = QString())
    {
        // The copy is a local that is destroyed on return without remove() being called, and that
        // is what leaves its folder behind. The root must be empty beforehand, or onlyFolder finds
        // two folders and gives an empty string.
        Model model;
        RecoveryCopy copy(root.path());
        // QVERIFY cannot be used in a function that returns a value, so a failed write is reported
        // as an empty string for the caller to check.
        if (!copy.write(model.rover(), fileName))
            return QString();
        return onlyFolder(root);
    }

    // Replaces the whole file; empty content gives an empty file. The QFile closes on return, so
    // the code under test sees the bytes at once.
    static void writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    // A folder of the user's that the recovery folder must never reach into.
    struct UserFiles
    {
        UserFiles() { writeFile(dir.filePath("important.txt"), "keep me"); }
        // Existence is what is tested here, because the danger in these tests is a link being
        // followed and its target deleted.
        bool intact() const { return QFile::exists(dir.filePath("important.txt")); }
        QTemporaryDir dir;
    };

private slots:
    void intervalComesFromTheConfiguration_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<int>("seconds");
        // The file is there but empty, so it is the setting that is missing, not the file. The
        // default of 120 applies.
        QTest::newRow("missing") << QByteArray() << 120;
        QTest::newRow("five") << QByteArray("[recovery]\ninterval=5\n") << 5;
        // Zero is a valid setting and comes back as 0, while a negative number or a word falls
        // back to 120.
        QTest::newRow("off") << QByteArray("[recovery]\ninterval=0\n") << 0;
        QTest::newRow("not a number") << QByteArray("[recovery]\ninterval=soon\n") << 120;
        QTest::newRow("negative") << QByteArray("[recovery]\ninterval=-3\n") << 120;
    }

    void intervalComesFromTheConfiguration()
    {
        QFETCH(QByteArray, config);
        QFETCH(int, seconds);
        QTemporaryDir dir;
        writeFile(dir.filePath("ostrel.cfg"), config);
        QCOMPARE(EditorConfig::recoveryIntervalSeconds(IniFile(dir.filePath("ostrel.cfg"))), seconds);
    }

    void restoreGivesBackTheSnapshotWritten_data()
    {
        QTest::addColumn<Case>("which");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain") << Case::Plain << QStringLiteral("/lib/Plain.xml");
        QTest::newRow("uncovered combinations, no entity picture") << Case::Uncovered << QString();
        QTest::newRow("an entity state over several combinations") << Case::SeveralCombinations
                                                                 << QStringLiteral("/lib/Rover.mof");
        QTest::newRow("a deleted picture") << Case::DeletedPicture << QString();
        QTest::newRow("logical, discrete split then eventual") << Case::LogicalRetyped
                                                               << QStringLiteral("/lib/Gate.xml");
        QTest::newRow("line breaks, = and [") << Case::Texts
                                              << QStringLiteral("/lib/real.xml\nfile=/elsewhere/x");
    }

    void restoreGivesBackTheSnapshotWritten()
    {
        QFETCH(Case, which);
        QFETCH(QString, fileName);
        QTemporaryDir root;
        QTemporaryDir pictures;
        Model model;
        build(which, model, pictures);
        const EntitySnapshot written = model.snapshot();
        {
            RecoveryCopy copy(root.path());
            QVERIFY2(copy.write(written, fileName), qPrintable(copy.errorString()));
        }
        const QList<RecoveryCopy::Left> left = RecoveryCopy::leftBehind(root.path());
        QCOMPARE(left.size(), 1);
        // A Left has either an image or the reason why it could not be read, so the error serves
        // as the failure message. The image must be checked before it is dereferenced below.
        QVERIFY2(left[0].image, qPrintable(left[0].error));
        QCOMPARE(left[0].image->fileName, fileName);
        QVERIFY(left[0].image->entity == written);
        // And the entity rebuilt from it is the entity that was written.
        Model reader;
        // The entity is rebuilt in a second model with its own context, then a new snapshot of it
        // is compared. This catches a value that survives in the file but is lost by restore.
        QVERIFY(EntitySnapshot::of(*left[0].image->entity.restore(reader.manager.context()),
                                   reader.manager.context())
                == written);
    }

    // Only the entity's own picture is deleted after the write; wide.jpg stays. adopt has to
    // decide for each picture: the kept copy stands in for the lost one, and the path still valid
    // is left alone.
    void picturesAreKeptBesideTheCopy()
    {
        QTemporaryDir root;
        QTemporaryDir pictures;
        Model model;
        build(Case::SeveralCombinations, model, pictures);
        const EntitySnapshot written = model.snapshot();
        {
            RecoveryCopy copy(root.path());
            QVERIFY(copy.write(written, QString()));
        }
        // The originals go; the copy still has them.
        QVERIFY(QFile::remove(written.IconFile));
        // value(0) gives a default Left when the list is empty, so the check below fails cleanly
        // where an index would be out of range.
        const RecoveryCopy::Left left = RecoveryCopy::leftBehind(root.path()).value(0);
        QVERIFY(left.image);
        QCOMPARE(left.image->pictures.size(), 2);
        RecoveryCopy adopting(root.path());
        const std::optional<EntitySnapshot> opened = adopting.adopt(left);
        QVERIFY(opened);
        QCOMPARE(QFileInfo(opened->IconFile).dir().path(), left.folder);
        QCOMPARE(contentOf(opened->IconFile), QByteArray("picture rover.jpg"));
        // The picture still there is named as it was.
        QCOMPARE(opened->EntityStates[0].IconFile, written.EntityStates[0].IconFile);
        // Held now: no longer left behind, and a write keeps the folder's picture.
        QVERIFY(RecoveryCopy::leftBehind(root.path()).isEmpty());
        // The entity's picture now lies in the very folder being written to. The write must not
        // clear it away as an old copy, since there is no other source for it.
        QVERIFY(adopting.write(*opened, QString()));
        QVERIFY(QFileInfo::exists(opened->IconFile));
    }

    void aCopyIsLeftBehindOnlyOnceItsEditorHasGone()
    {
        QTemporaryDir root;
        Model model;
        const EntitySnapshot rover = model.rover();
        {
            RecoveryCopy copy(root.path());
            // Making a RecoveryCopy touches nothing on disk; the folder appears with the first
            // write.
            QVERIFY(QDir(root.path()).isEmpty());
            QVERIFY2(copy.write(rover, QStringLiteral("/lib/Rover.xml")), qPrintable(copy.errorString()));
            QVERIFY(copy.exists());
            // Its own editor still runs: nothing to offer.
            QVERIFY(RecoveryCopy::leftBehind(root.path()).isEmpty());
        }
        const QList<RecoveryCopy::Left> left = RecoveryCopy::leftBehind(root.path());
        QCOMPARE(left.size(), 1);
        QCOMPARE(left[0].image->entity.Name, QStringLiteral("Rover"));
        QCOMPARE(left[0].image->fileName, QStringLiteral("/lib/Rover.xml"));
        // discard takes the folder as well as its files, which is why the root is empty
        // afterwards.
        RecoveryCopy::discard(left[0]);
        QVERIFY(QDir(root.path()).isEmpty());
    }

    void removedCopyAndCleanEndLeaveNothing()
    {
        QTemporaryDir root;
        Model model;
        {
            RecoveryCopy copy(root.path());
            QVERIFY(copy.write(model.rover(), QString()));
            // Without this call the end of the scope would leave the copy on disk, as the other
            // tests rely on. remove() is what makes an end a clean one.
            copy.remove();
            QVERIFY(!copy.exists());
        }
        QVERIFY(QDir(root.path()).isEmpty());
    }

    void copiesOfOtherRunningEditorsAreNotOffered()
    {
        QTemporaryDir root;
        Model model;
        RecoveryCopy first(root.path());
        // Both objects live in this one process, so a folder has to count as held even when the
        // holder is the process that asks. Each of them writes to a folder of its own.
        RecoveryCopy second(root.path());
        QVERIFY(first.write(model.rover(), QString()));
        QVERIFY(second.write(model.rover(), QString()));
        QCOMPARE(QDir(root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
        QVERIFY(RecoveryCopy::leftBehind(root.path()).isEmpty());
    }

    void aFailedWriteKeepsThePreviousCopyWithItsFile()
    {
        QTemporaryDir root;
        QTemporaryDir pictures;
        Model model;
        const EntitySnapshot first = model.rover();
        // The lambda ends the writer's life before the check below and still hands out the folder.
        // It returns a value, so failures leave it as an empty string instead of through QVERIFY.
        const QString folder = [&] {
            RecoveryCopy copy(root.path());
            if (!copy.write(first, QStringLiteral("/lib/First.xml")))
                return QString();
            // The next picture copy cannot be made: a folder is in its place.
            QDir().mkdir(onlyFolder(root) + "/picture-0.jpg");
            // The first snapshot had no pictures, so this is the first one to be copied and would
            // take the name picture-0.jpg, which the folder made above blocks.
            model.manager.Entity->IconFile = picture(pictures, "new.jpg");
            model.manager.Entity->Name = QStringLiteral("Second");
            if (copy.write(model.snapshot(), QStringLiteral("/lib/Second.xml")) || copy.errorString().isEmpty())
                return QString();
            return onlyFolder(root);
        }();
        QVERIFY(!folder.isEmpty());
        const RecoveryCopy::Left left = RecoveryCopy::leftBehind(root.path()).value(0);
        QVERIFY(left.image);
        // Entity and file name must both be the first ones. A mixture would offer the old entity
        // under the new file's name.
        QVERIFY(left.image->entity == first);
        QCOMPARE(left.image->fileName, QStringLiteral("/lib/First.xml"));
    }

    void unreadableCopiesAreRefusedAndLeft_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Starts from a valid image of rover, decodes it, applies one change and encodes it again.
        // A refusal is then due to that one change and not to some other damage.
        const auto image = [](const std::function<void(QCborMap &)> &change) {
            Model model;
            QCborMap map = QCborValue::fromCbor(RecoveryImage{model.rover(), {}, {}}.toCbor()).toMap();
            change(map);
            return QCborValue(map).toCbor();
        };
        // toMap returns a copy, so the changed entity has to be inserted back into the outer map
        // or the change would be lost.
        const auto inEntity = [&](const std::function<void(QCborMap &)> &change) {
            return image([&](QCborMap &map) {
                QCborMap entity = map.value("entity").toMap();
                change(entity);
                map.insert(QStringLiteral("entity"), entity);
            });
        };
        QTest::newRow("garbage") << QByteArray("not a copy at all");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut short") << image([](QCborMap &) {}).chopped(7);
        QTest::newRow("another version") << image([](QCborMap &map) { map.insert(QStringLiteral("version"), 99); });
        QTest::newRow("a list instead of a record") << QCborValue(QCborArray{1, 2, 3}).toCbor();
        QTest::newRow("unknown kind") << inEntity([](QCborMap &e) { e.insert(QStringLiteral("kind"), 7); });
        QTest::newRow("name is a number") << inEntity([](QCborMap &e) { e.insert(QStringLiteral("name"), 3); });
        QTest::newRow("state reference outside the properties") << inEntity([](QCborMap &e) {
            // The entity state is otherwise well formed. Its reference [5, 0] asks for the
            // property at index 5, while rover has one property, at index 0.
            e.insert(QStringLiteral("entityStates"),
                     QCborArray{QCborMap{{QStringLiteral("picture"), QString()},
                                         {QStringLiteral("color"), 1},
                                         {QStringLiteral("propertyStates"), QCborArray{QCborArray{5, 0}}}}});
        });
        QTest::newRow("data type outside the list") << inEntity([](QCborMap &e) {
            QCborArray properties = e.value("properties").toArray();
            QCborMap property = properties.at(0).toMap();
            property.insert(QStringLiteral("dataType"), 99);
            properties[0] = property;
            e.insert(QStringLiteral("properties"), properties);
        });
        // The name of the kept picture climbs two folders up. It has to be refused on reading,
        // before adopt could hand out a path outside the copy's folder.
        QTest::newRow("a picture outside the folder") << image([](QCborMap &map) {
            map.insert(QStringLiteral("pictures"),
                       QCborArray{QCborMap{{QStringLiteral("path"), QStringLiteral("/x.jpg")},
                                           {QStringLiteral("copy"), QStringLiteral("../../x.jpg")}}});
        });
    }

    void unreadableCopiesAreRefusedAndLeft()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir root;
        const QString folder = leftCopy(root);
        QVERIFY(!folder.isEmpty());
        // Only the image is replaced, so the folder and its lock are still those of a genuine copy
        // whose editor has gone.
        writeFile(folder + "/image.cbor", content);
        const QList<RecoveryCopy::Left> left = RecoveryCopy::leftBehind(root.path());
        // An unreadable copy is still listed, with an error in place of the image, so that it can
        // be reported. It stays on disk, and adopt returns nothing for it.
        QCOMPARE(left.size(), 1);
        QVERIFY(!left[0].image);
        QVERIFY(!left[0].error.isEmpty());
        QVERIFY(QFile::exists(folder + "/image.cbor"));
        RecoveryCopy adopting(root.path());
        QVERIFY(!adopting.adopt(left[0]));
    }

    void aLinkInTheRecoveryFolderIsRemovedAsALink()
    {
        QTemporaryDir root;
        UserFiles user;
        // One link leads to a folder and one to a file. Cleaning must remove the link entries
        // themselves, since deleting through the first would empty the user's folder.
        QVERIFY(QFile::link(user.dir.path(), root.filePath("evil")));
        QVERIFY(QFile::link(user.dir.filePath("important.txt"), root.filePath("evil-file")));
        QVERIFY(RecoveryCopy::leftBehind(root.path()).isEmpty());
        QVERIFY(user.intact());
        QVERIFY(QDir(root.path()).isEmpty());
    }

    void aLinkInsideACopyIsRemovedAsALink_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("as the image") << "image.cbor";
        QTest::newRow("as a picture") << "picture-7.jpg";
        QTest::newRow("as a folder") << "pictures";
    }

    void aLinkInsideACopyIsRemovedAsALink()
    {
        QFETCH(QString, name);
        QTemporaryDir root;
        UserFiles user;
        const QString folder = leftCopy(root);
        // The image has to go first: it frees the name for the row that puts a link there, and in
        // the other rows it leaves the folder with nothing to offer.
        QVERIFY(QFile::remove(folder + "/image.cbor"));
        QVERIFY(QFile::link(name == "pictures" ? user.dir.path() : user.dir.filePath("important.txt"),
                            folder + u'/' + name));
        // Only a lock and a link: nothing to offer, and the folder is cleaned away.
        QVERIFY(RecoveryCopy::leftBehind(root.path()).isEmpty());
        QVERIFY(user.intact());
        QVERIFY(!QFileInfo::exists(folder));
    }

    void discardKeepsWhatTheEditorDidNotWrite()
    {
        QTemporaryDir root;
        UserFiles user;
        const QString folder = leftCopy(root);
        writeFile(folder + "/notes.txt", "the user's");
        QVERIFY(QFile::link(user.dir.path(), folder + "/elsewhere"));
        const QList<RecoveryCopy::Left> left = RecoveryCopy::leftBehind(root.path());
        QCOMPARE(left.size(), 1);
        // Removes the image and the link, but not notes.txt, so the folder has to stay as well.
        RecoveryCopy::discard(left[0]);
        QVERIFY(user.intact());
        QVERIFY(QFile::exists(folder + "/notes.txt"));
        QVERIFY(!QFileInfo::exists(folder + "/image.cbor"));
        // isSymLink looks at the entry itself and not at what it leads to.
        QVERIFY(!QFileInfo(folder + "/elsewhere").isSymLink());
    }

    void aRecoveryFolderThatIsALinkIsNotUsed()
    {
        QTemporaryDir base;
        UserFiles user;
        QTemporaryDir real;
        // A genuine copy lies behind the link, so an empty list below shows that the link was
        // refused, not that there was nothing to find.
        const QString folder = leftCopy(real);
        QVERIFY(!folder.isEmpty());
        const QString root = base.filePath("recovery");
        QVERIFY(QFile::link(real.path(), root));
        QVERIFY(RecoveryCopy::leftBehind(root).isEmpty());
        QVERIFY(QFileInfo::exists(folder + "/image.cbor"));
        Model model;
        RecoveryCopy copy(root);
        QVERIFY(!copy.write(model.rover(), QString()));
        QVERIFY(!copy.errorString().isEmpty());
        // Still the one folder from leftCopy: the refused write did not create a second one
        // through the link.
        QCOMPARE(QDir(real.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    }

    void oddLocksAreTakenOver_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a link") << "link";
        QTest::newRow("garbage") << "garbage";
        QTest::newRow("empty") << "empty";
        QTest::newRow("a pipe") << "pipe";
    }

    // Whatever stands in the lock's place, the copy must be offered and then discarded completely.
    // A link must not be followed into the user's file, and a pipe with no writer would block a
    // plain open for reading for ever.
    void oddLocksAreTakenOver()
    {
        QFETCH(QString, lock);
        QTemporaryDir root;
        UserFiles user;
        const QString folder = leftCopy(root);
        QFile::remove(folder + "/lock");
        if (lock == "folder")
            QVERIFY(QDir().mkdir(folder + "/lock"));
        else if (lock == "link")
            QVERIFY(QFile::link(user.dir.filePath("important.txt"), folder + "/lock"));
        else if (lock == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(folder + "/lock").constData(), 0600), 0);
        else
            writeFile(folder + "/lock", lock == "garbage" ? QByteArray("\x01\xff no lock\n") : QByteArray());
        const QList<RecoveryCopy::Left> left = RecoveryCopy::leftBehind(root.path());
        QCOMPARE(left.size(), 1);
        QVERIFY(left[0].image);
        RecoveryCopy::discard(left[0]);
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(user.intact());
    }

    void aFolderNameThatIsNotUtf8IsOfferedAndCleaned()
    {
        QTemporaryDir root;
        const QString folder = leftCopy(root);
        // The bytes FF and FE never occur in UTF-8, so this name may not survive a trip through
        // QString. It is built as bytes and passed straight to the system's rename.
        const QByteArray oddName = QFile::encodeName(root.path()) + "/copy-\xff\xfe";
        QCOMPARE(::rename(QFile::encodeName(folder).constData(), oddName.constData()), 0);
        const QList<RecoveryCopy::Left> left = RecoveryCopy::leftBehind(root.path());
        QCOMPARE(left.size(), 1);
        QVERIFY(left[0].image);
        RecoveryCopy::discard(left[0]);
        QVERIFY(QDir(root.path()).isEmpty());
        // The word struct is needed, because the function stat hides the type of the same name.
        struct stat status;
        // Asks the system with the exact bytes, so the result does not depend on how Qt lists such
        // a name.
        QVERIFY(::lstat(oddName.constData(), &status) != 0);
    }

    void anEarlierVersionsCopyIsLeftForTheUser()
    {
        QTemporaryDir root;
        const QString folder = leftCopy(root);
        QVERIFY(QFile::remove(folder + "/image.cbor"));
        writeFile(folder + "/entity.mof", "an earlier copy");
        writeFile(folder + "/origin.ini", "[origin]\nname=Rover\n");
        // This empty file is cleaned away while the two above are kept, so cleaning goes file by
        // file and the folder stays for what remains.
        writeFile(folder + "/none.png", QByteArray());
        QVERIFY(RecoveryCopy::leftBehind(root.path()).isEmpty());
        QVERIFY(QFile::exists(folder + "/entity.mof"));
        QVERIFY(QFile::exists(folder + "/origin.ini"));
        QVERIFY(!QFile::exists(folder + "/none.png"));
    }

    void theSignalHandlerNeitherBlocksNorChangesErrno()
    {
        // Must exist before the first raise: the default action of SIGHUP would end the test
        // process.
        TerminationSignals termination;
        QSignalSpy received(&termination, &TerminationSignals::received);
        // Far more signals than the socket pair holds, with no event loop reading it: a
        // handler writing to a blocking socket would hang here.
        auto done = std::make_shared<std::atomic<bool>>(false);
        // Both flags are shared pointers captured by value, because after a timeout the detached
        // thread runs on when this function's locals are gone.
        auto errnoKept = std::make_shared<std::atomic<bool>>(true);
        std::thread raising([done, errnoKept] {
            for (int i = 0; i < 200000; ++i) {
                // raise runs the handler in this thread before it returns, and errno belongs to
                // the thread. A write failing inside the handler would replace EDOM unless the
                // handler puts the old value back.
                errno = EDOM;
                ::raise(SIGHUP);
                if (errno != EDOM)
                    errnoKept->store(false);
            }
            done->store(true);
        });
        const QDeadlineTimer deadline(20000);
        while (!done->load() && !deadline.hasExpired())
            QThread::msleep(10);
        if (!done->load()) {
            // Destroying a thread that is neither joined nor detached ends the whole program, and
            // joining a blocked one would hang.
            raising.detach();
            QFAIL("the signal handler blocked on a full socket");
        }
        raising.join();
        QVERIFY(errnoKept->load());
        // Waits with the event loop running, which is what lets the object read its socket and
        // emit the signal.
        QTRY_VERIFY(!received.isEmpty());
        QCOMPARE(received.first().first().toInt(), SIGHUP);
    }

    void aFolderWithNoImageIsCleanedAway()
    {
        QTemporaryDir root;
        const QString folder = leftCopy(root);
        QVERIFY(QFile::remove(folder + "/image.cbor"));
        // A kept picture is of no use without the image that refers to it, so it goes with the
        // folder, unlike the files of an earlier version or the user's own notes.
        writeFile(folder + "/picture-3.jpg", "a picture once kept");
        QVERIFY(RecoveryCopy::leftBehind(root.path()).isEmpty());
        QVERIFY(QDir(root.path()).isEmpty());
    }
};

// Runs with a QCoreApplication, so no display is needed but there is still an event loop. The moc
// file is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestRecoveryCopy)
#include "TestRecoveryCopy.moc"
