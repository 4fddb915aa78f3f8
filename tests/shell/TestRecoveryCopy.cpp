#include "core/IniFile.h"
#include "core/LanguageTexts.h"
#include "entityfiles/EntityFiles.h"
#include "model/EntityManager.h"
#include "shell/EditorConfig.h"
#include "shell/RecoveryCopy.h"
#include "tests/support/RecordingUserMessages.h"
#include "views/OverviewCombinations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The recovery copy without a window: where it lies, when it counts as left behind,
// and that the MOF file it writes reads back as the entity.
class TestRecoveryCopy : public QObject
{
    Q_OBJECT

private:
    struct Model
    {
        LanguageTexts texts;
        RecordingUserMessages messages;
        TEntityManager manager{texts, messages};

        EntitySnapshot rover()
        {
            manager.NewSimpleEntity();
            TModellerSimpleEntity &entity = *withStates(manager.Entity.get());
            entity.Name = QStringLiteral("Rover");
            entity.Properties[0]->Name = QStringLiteral("speed");
            entity.Properties[0]->SplitState(0);
            linkStates(entity.AddEntityState(QString(), 0x102030),
                       entity.Properties[0]->States[1].get());
            return EntitySnapshot::of(entity, manager.context());
        }
    };

private slots:
    void intervalComesFromTheConfiguration_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<int>("seconds");
        QTest::newRow("missing") << QByteArray() << 120;
        QTest::newRow("five") << QByteArray("[recovery]\ninterval=5\n") << 5;
        QTest::newRow("off") << QByteArray("[recovery]\ninterval=0\n") << 0;
        QTest::newRow("not a number") << QByteArray("[recovery]\ninterval=soon\n") << 120;
        QTest::newRow("negative") << QByteArray("[recovery]\ninterval=-3\n") << 120;
    }

    void intervalComesFromTheConfiguration()
    {
        QFETCH(QByteArray, config);
        QFETCH(int, seconds);
        QTemporaryDir dir;
        QFile file(dir.filePath("ostrel.cfg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(config);
        file.close();
        QCOMPARE(EditorConfig::recoveryIntervalSeconds(IniFile(file.fileName())), seconds);
    }

    void aCopyIsLeftBehindOnlyOnceItsEditorHasGone()
    {
        QTemporaryDir root;
        Model model;
        const EntitySnapshot rover = model.rover();
        {
            RecoveryCopy copy(root.path());
            QVERIFY(QDir(root.path()).isEmpty());
            QVERIFY2(copy.write(rover, QStringLiteral("/lib/Rover.xml")), qPrintable(copy.errorString()));
            QVERIFY(copy.exists());
            // Its own editor still runs: nothing to offer.
            QVERIFY(RecoveryCopy::leftBehind(root.path()).isEmpty());
        }
        const QList<RecoveryCopy::Left> left = RecoveryCopy::leftBehind(root.path());
        QCOMPARE(left.size(), 1);
        QCOMPARE(left[0].entityName, QStringLiteral("Rover"));
        QCOMPARE(left[0].fileName, QStringLiteral("/lib/Rover.xml"));
        QVERIFY(left[0].pictureFile.isEmpty());

        // The MOF copy reads back as the entity. As every MOF file, it gives each
        // combination a picture: the one not covered gets the entity's.
        QTemporaryDir program;
        Model reader;
        OverviewCombinations overview(reader.manager, reader.messages);
        EntityFiles files(reader.manager, overview, program.path() + u'/');
        QVERIFY2(files.LoadEntityFile(left[0].entityFile), qPrintable(reader.messages.texts.join(u'|')));
        const TModellerSimpleEntity &entity = *withStates(reader.manager.Entity.get());
        QCOMPARE(entity.Name, QStringLiteral("Rover"));
        QCOMPARE(entity.Properties[0]->Name, QStringLiteral("speed"));
        QCOMPARE(entity.Properties[0]->States.size(), size_t(2));
        QCOMPARE(entity.EntityStates.size(), size_t(2));
        QCOMPARE(entity.EntityStates[1]->PropertyStates,
                 QList<TModPropertyState *>{entity.Properties[0]->States[1].get()});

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
        RecoveryCopy second(root.path());
        QVERIFY(first.write(model.rover(), QString()));
        QVERIFY(second.write(model.rover(), QString()));
        QCOMPARE(QDir(root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
        QVERIFY(RecoveryCopy::leftBehind(root.path()).isEmpty());
    }

    void aFailedWriteKeepsThePreviousCopy()
    {
        QTemporaryDir root;
        Model model;
        RecoveryCopy copy(root.path());
        QVERIFY(copy.write(model.rover(), QString()));
        const QString folder = QDir(root.path()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)
                                   .front().absoluteFilePath();
        QFile mof(folder + "/entity.mof");
        QVERIFY(mof.open(QIODevice::ReadOnly));
        const QByteArray before = mof.readAll();
        mof.close();
        // An INTEGER bound that is no integer stops the writer before the rename.
        EntitySnapshot broken = EntitySnapshot::of(*model.manager.Entity, model.manager.context());
        broken.Properties[0].MinValue = QStringLiteral("low");
        QVERIFY(!copy.write(broken, QString()));
        QVERIFY(!copy.errorString().isEmpty());
        QVERIFY(mof.open(QIODevice::ReadOnly));
        QCOMPARE(mof.readAll(), before);
    }
};

QTEST_GUILESS_MAIN(TestRecoveryCopy)
#include "TestRecoveryCopy.moc"
