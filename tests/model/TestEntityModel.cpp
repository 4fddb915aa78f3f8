/*
 * Checks the entity model without any views: what new entities contain, how property states are
 * split, deleted and linked, how entities are disposed of, and how Guids and colours are drawn.
 * Each case but the colour one builds a Fixture, whose manager creates the entity and whose
 * recorder keeps the messages shown. Ranges are compared as text such as "0..50 51..100", so one
 * comparison covers number, order and limits of the states. Identifiers are checked along with
 * them, because they keep counting up after deletions.
 */
#include "core/LanguageTexts.h"
#include "model/EntityDisposal.h"
#include "model/EntityManager.h"
#include "tests/support/PropertyRanges.h"
#include "tests/support/RecordingUserMessages.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QThreadPool>

class TestEntityModel : public QObject
{
    Q_OBJECT

private:
    struct Fixture
    {
        // Sets just the keys whose texts the cases look at: names of data types and the two
        // refusal messages.
        static LanguageTexts someTexts()
        {
            LanguageTexts texts;
            texts.setText(62, QStringLiteral("Property"));
            texts.setText(142, QStringLiteral("only state"));
            texts.setText(144, QStringLiteral("single value"));
            texts.setText(162, QStringLiteral("Integer"));
            texts.setText(165, QStringLiteral("Discrete"));
            return texts;
        }
        // Declared before the manager, which reads the data-type names at creation.
        LanguageTexts texts = someTexts();
        // Keeps the message texts in a list, so a case can tell a refusal from a silent failure.
        // The manager is given this object and is declared after it, so it is destroyed first.
        RecordingUserMessages messages;
        TEntityManager manager{texts, messages};

        // Needs an open entity with at least one property; a plain entity has none, and front() on
        // an empty container is undefined.
        TModProperty &firstProperty() { return *manager.Entity->Properties.front(); }
    };

private slots:
    void dataTypesInOrderWithLanguageNames()
    {
        Fixture f;
        const TModDataTypes &types = f.manager.DataTypes();
        QStringList names;
        for (int i = 0; i < types.size(); ++i)
            names << types.at(i)->TypeName;
        // The order matters as well as the names, since types are also fetched by position, as
        // with Char below.
        QCOMPARE(names, QStringList({"INTEGER", "REAL", "BOOLEAN", "CHAR", "STRING", "EVENTUAL",
                                     "DISCRETE"}));
        QCOMPARE(types.integer()->DisplayName, QStringLiteral("Integer"));
        QCOMPARE(types.at(TModDataTypes::Char)->MaxValue, QStringLiteral("255"));
        // Display names are taken once; a later language change does not rename them.
        f.texts.setText(162, QStringLiteral("Changed"));
        QCOMPARE(types.integer()->DisplayName, QStringLiteral("Integer"));
    }

    void newSimpleEntityHasOneIntegerProperty()
    {
        Fixture f;
        f.manager.NewSimpleEntity();
        QCOMPARE(kindOf(*f.manager.Entity), EntityKind::Simple);
        QCOMPARE(f.manager.Entity->Properties.size(), size_t(1));
        const TModProperty &p = f.firstProperty();
        QCOMPARE(p.Name, QStringLiteral("[Property0]"));
        QCOMPARE(p.DataType, f.manager.DataTypes().integer());
        QVERIFY(!p.EventualRows);
        QCOMPARE(p.States.size(), size_t(1));
        // A state's name is the property's name and a number one above the state's identifier:
        // identifier 0 gives "[Property0]1".
        QCOMPARE(p.States[0]->Name, QStringLiteral("[Property0]1"));
        QCOMPARE(p.States[0]->Id, 0);
        QCOMPARE(ranges(p), QStringLiteral("0..100"));
        // The counter holds the next free identifier, not the number of states; both are 1 here,
        // but they part after a deletion.
        QCOMPARE(p.NextStateId, 1);
        QCOMPARE(f.manager.Entity->NextPropertyNumber, 1);
        // The number in the name is the counter's value before the call: it was 1, so the new
        // property is "[Property1]".
        QCOMPARE(f.manager.Entity->AddProperty()->Name, QStringLiteral("[Property1]"));
    }

    void newLogicalEntityHasDiscretePropertyWithOneRow()
    {
        Fixture f;
        f.manager.NewLogicalEntity();
        QCOMPARE(kindOf(*f.manager.Entity), EntityKind::Logical);
        // withStates() accepts logical entities too; it returns null for a plain one.
        QVERIFY(withStates(f.manager.Entity.get()));
        const TModProperty &p = f.firstProperty();
        QCOMPARE(p.DataType, f.manager.DataTypes().discrete());
        // The rows exist for this discrete property, while the integer property of a simple entity
        // has a null pointer here.
        QVERIFY(p.EventualRows);
        QCOMPARE(p.EventualRows->size(), size_t(1));
        const TModEventualProperty &row = *p.EventualRows->front();
        QCOMPARE(row.Color, quint32(16744576));
        QCOMPARE(row.Name, QStringLiteral("-"));
        QCOMPARE(row.InitValue, QStringLiteral("1.0"));
        QCOMPARE(p.States.size(), size_t(1));
    }

    void plainEntityHasNoPropertiesOrStates()
    {
        Fixture f;
        f.manager.NewPlainEntity();
        QCOMPARE(kindOf(*f.manager.Entity), EntityKind::Plain);
        QVERIFY(f.manager.Entity->Properties.empty());
        QVERIFY(!withStates(f.manager.Entity.get()));
    }

    void newEntityResetsManagerFacts()
    {
        Fixture f;
        // The facts are first set to values other than the defaults, so that the reset can be
        // seen.
        f.manager.Modified = true;
        f.manager.FileName = QStringLiteral("/lib/a.xml");
        f.manager.LibraryName = QStringLiteral("lib");
        f.manager.NewSimpleEntity();
        QVERIFY(!f.manager.Modified);
        QVERIFY(f.manager.FileName.isEmpty());
        QVERIFY(f.manager.LibraryName.isEmpty());
        QVERIFY(f.manager.Entity->Name.isEmpty());
    }

    void splitState_data()
    {
        QTest::addColumn<bool>("real");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<QString>("expected");

        // The first part ends at the start plus half the width; the second begins one step later,
        // 1 for integers and 0.1 for reals. Here that is 0 + 50 = 50, then 51.
        QTest::newRow("integer 0..100") << false << 0.0 << 100.0 << "0..50 51..100";
        QTest::newRow("real 0..100") << true << 0.0 << 100.0 << "0..50 50.1..100";
        // Half the width is rounded, not the middle of the range: 0.5 becomes 0 and the first part
        // ends at 3 + 0 = 3. Rounding the middle 3.5 to even would give 4.
        QTest::newRow("integer 3..4, half rounds to even 0") << false << 3.0 << 4.0 << "3..3 4..4";
        QTest::newRow("integer 0..5, half 2.5 to 2") << false << 0.0 << 5.0 << "0..2 3..5";
        // Ties go to the even number, so 3.5 goes up to 4 while the 2.5 of the row before goes
        // down to 2.
        QTest::newRow("integer 0..7, half 3.5 to 4") << false << 0.0 << 7.0 << "0..4 5..7";
        // A real range of zero width is split, unlike an integer one: the first part stays 5..5
        // and the second starts at 5 + 0.1.
        QTest::newRow("real of zero width") << true << 5.0 << 5.0 << "5..5 5.1..5";
    }

    void splitState()
    {
        QFETCH(bool, real);
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(QString, expected);
        Fixture f;
        f.manager.NewSimpleEntity();
        TModProperty &p = f.firstProperty();
        if (real)
            p.DataType = f.manager.DataTypes().real();
        p.States[0]->StartValue = start;
        p.States[0]->EndValue = end;
        QVERIFY(p.SplitState(0));
        QCOMPARE(ranges(p), expected);
        // After the split the first place holds the state with the new identifier 1, and its name
        // has the number 2.
        QCOMPARE(p.States[0]->Id, 1);
        QCOMPARE(p.States[0]->Name, p.Name + "2");
        QVERIFY(f.messages.texts.isEmpty());
    }

    void splittingASingleIntegerValueIsRefused()
    {
        Fixture f;
        f.manager.NewSimpleEntity();
        TModProperty &p = f.firstProperty();
        p.States[0]->StartValue = 7;
        p.States[0]->EndValue = 7;
        QVERIFY(!p.SplitState(0));
        QCOMPARE(p.States.size(), size_t(1));
        // A refused split uses up no identifier, so the counter stays at 1.
        QCOMPARE(p.NextStateId, 1);
        QCOMPARE(f.messages.texts, QStringList{"single value"});
    }

    void deleteState()
    {
        Fixture f;
        f.manager.NewSimpleEntity();
        TModProperty &p = f.firstProperty();

        // A property keeps at least one state, so deleting the last one left is refused with a
        // message.
        QVERIFY(!p.DeleteState(0));
        QCOMPARE(f.messages.texts, QStringList{"only state"});

        QVERIFY(p.SplitState(0)); // 0..50 51..100
        // The width of 51..100 is 49 and its half 24.5 rounds to 24, so the first part ends at 51
        // + 24 = 75.
        QVERIFY(p.SplitState(1)); // 0..50 51..75 76..100
        QCOMPARE(ranges(p), QStringLiteral("0..50 51..75 76..100"));
        // Deleting leaves no gap: when 76..100 goes, 51..75 becomes 51..100.
        QVERIFY(p.DeleteState(2)); // the last: the previous one takes its end
        QCOMPARE(ranges(p), QStringLiteral("0..50 51..100"));
        QVERIFY(p.DeleteState(0)); // not the last: the next one takes its start
        QCOMPARE(ranges(p), QStringLiteral("0..100"));

        // Identifiers and name numbers are never reused.
        QVERIFY(p.SplitState(0));
        // The two earlier splits took the identifiers 1 and 2, so this one gets 3 and the name
        // number 4, although a single state was left before it.
        QCOMPARE(p.States[0]->Id, 3);
        QCOMPARE(p.States[0]->Name, p.Name + "4");
        QCOMPARE(p.IndexOfState(p.States[1].get()), 1);
        // A null pointer is a valid question and gives -1, like any state that is not found.
        QCOMPARE(p.IndexOfState(nullptr), -1);
    }

    void appendStateTakesNextIdAndNoName()
    {
        Fixture f;
        f.manager.NewSimpleEntity();
        TModProperty &p = f.firstProperty();
        // Unlike a split, appending does not fit the new state to its neighbours: it gets 0..1
        // beside the existing 0..100, and the caller sets range and name.
        TModPropertyState *state = p.AppendState();
        QCOMPARE(state->Id, 1);
        QVERIFY(state->Name.isEmpty());
        QCOMPARE(state->StartValue, 0.0);
        QCOMPARE(state->EndValue, 1.0);
        QCOMPARE(state->Owner, &p);
        QCOMPARE(p.States.back().get(), state);
    }

    void findPropertyIsCaseSensitiveAndFirstWins()
    {
        Fixture f;
        f.manager.NewSimpleEntity();
        TModellerEntity &e = *f.manager.Entity;
        e.Properties[0]->Name = QStringLiteral("Speed");
        // Two properties may share a name, and a search then finds the one that stands first.
        e.AddProperty()->Name = QStringLiteral("Speed");
        QCOMPARE(e.FindProperty(QStringLiteral("Speed")), e.Properties[0].get());
        QCOMPARE(e.IndexOfProperty(QStringLiteral("Speed")), 0);
        QCOMPARE(e.FindProperty(QStringLiteral("speed")), nullptr);
        QCOMPARE(e.IndexOfProperty(QStringLiteral("speed")), -1);
    }

    void crossReferencesStaySymmetric()
    {
        Fixture f;
        f.manager.NewSimpleEntity();
        auto *entity = withStates(f.manager.Entity.get());
        TModProperty &p = f.firstProperty();
        // Gives the property two states, so that one entity state can be linked to both.
        p.SplitState(0);
        TModEntityKatastasi *es = entity->AddEntityState(QStringLiteral("/pics/a.jpg"), 42);
        QVERIFY(es->PropertyStates.isEmpty());
        QVERIFY(!es->Thumbnail);
        linkStates(es, p.States[0].get());
        linkStates(es, p.States[1].get());
        QCOMPARE(p.States[1]->EntityStates, QList<TModEntityKatastasi *>{es});
        // Each link is stored on both sides. Removing it from one side only would leave the
        // property states pointing at an entity state they no longer belong to.
        unlinkEntityState(es);
        QVERIFY(es->PropertyStates.isEmpty());
        QVERIFY(p.States[0]->EntityStates.isEmpty());
        QVERIFY(p.States[1]->EntityStates.isEmpty());
    }

    void closeEntityKeepsCurrentPictureAndModified()
    {
        Fixture f;
        f.manager.NewLogicalEntity();
        TModProperty &p = f.firstProperty();
        // Fills the property with more rows and states, so that closing has a populated entity to
        // take down.
        for (int i = 0; i < 5; ++i) {
            p.EventualRows->push_back(std::make_unique<TModEventualProperty>());
            p.SplitState(0);
        }
        f.manager.CurrentPicture = QStringLiteral("/pics/b.gif");
        f.manager.Modified = true;
        f.manager.FileName = QStringLiteral("/x.xml");
        f.manager.CloseEntity();
        QVERIFY(!f.manager.Entity);
        QVERIFY(f.manager.FileName.isEmpty());
        QCOMPARE(f.manager.CurrentPicture, QStringLiteral("/pics/b.gif"));
        // Closing clears the file name but not this flag, whereas making a new entity resets both.
        QVERIFY(f.manager.Modified);
    }

    void disposalLetsThumbnailsGoOnTheCallingThread_data()
    {
        QTest::addColumn<int>("entityStates");
        QTest::addColumn<bool>("wholeEntity");
        // Few are destroyed at once, many on a worker thread.
        QTest::newRow("few entity states") << 3 << false;
        QTest::newRow("many entity states") << 5000 << false;
        QTest::newRow("an entity of few") << 3 << true;
        QTest::newRow("an entity of many") << 5000 << true;
    }
    void disposalLetsThumbnailsGoOnTheCallingThread()
    {
        QFETCH(int, entityStates);
        QFETCH(bool, wholeEntity);
        // The views' thumbnails hold pictures; they must not go on another thread.
        struct Thumbnail : EntityStateThumbnail
        {
            explicit Thumbnail(QList<QThread *> &threads) : threads(threads) {}
            // Notes the thread on which the thumbnail is destroyed, which is what this test
            // compares.
            ~Thumbnail() override { threads << QThread::currentThread(); }
            QList<QThread *> &threads;
        };
        Fixture f;
        f.manager.NewSimpleEntity();
        TModellerSimpleEntity &entity = *withStates(f.manager.Entity.get());
        QList<QThread *> threads;
        for (int i = 0; i < entityStates; ++i) {
            TModEntityKatastasi *state = entity.AddEntityState(QStringLiteral("a.jpg"), 0);
            linkStates(state, f.firstProperty().States.front().get());
            // One thumbnail for every started thousand: 5000 states get five, at 0, 1000, 2000,
            // 3000 and 4000, and 3 states get one.
            if (i % 1000 == 0)
                state->Thumbnail = std::make_unique<Thumbnail>(threads);
        }
        // Rounds up to match the loop: (3 + 999) / 1000 is 1 and (5000 + 999) / 1000 is 5.
        const int thumbnails = (entityStates + 999) / 1000;
        if (wholeEntity) {
            DisposeEntity(std::move(f.manager.Entity));
        } else {
            TModEntityStates states = std::move(entity.EntityStates);
            // The entity lives on here, so its property state must drop the pointers to the entity
            // states before these are destroyed.
            f.firstProperty().States.front()->EntityStates.clear();
            DisposeEntityStates(std::move(states));
        }
        // Waits for the workers, so that a thumbnail wrongly left to one of them is also noted
        // before the counting.
        QThreadPool::globalInstance()->waitForDone();
        // The total shows that none was lost or leaked, and the next count that all of them went
        // on this thread.
        QCOMPARE(threads.size(), thumbnails);
        QCOMPARE(threads.count(QThread::currentThread()), thumbnails);
    }

    void guidHasTheEditorsShape()
    {
        // Groups of 8, 4 and 20 capital hexadecimal digits with two hyphens make the 34 characters
        // checked below.
        const QRegularExpression shape(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{20}$"));
        const QString a = NewEntityGuid();
        QCOMPARE(a.size(), 34);
        QVERIFY2(shape.match(a).hasMatch(), qPrintable(a));
        QVERIFY(a != NewEntityGuid());
        Fixture f;
        f.manager.NewPlainEntity();
        QVERIFY(shape.match(f.manager.Entity->Guid).hasMatch());
    }

    void entityStateColourDrawsBlueGreenRed()
    {
        // The same seed replayed by hand: blue first, then green, then red.
        QRandomGenerator replay(7);
        quint32 expected[3];
        for (quint32 &component : expected) {
            // Drawn in a statement of its own, because the operands of a sum have no fixed order
            // of evaluation and the two draws must come in this order.
            const quint32 first = replay.bounded(155u);
            component = first + replay.bounded(100u);
        }
        QRandomGenerator random(7);
        const quint32 color = DrawEntityStateColor(random);
        // Blue lies in bits 16 to 23, green in 8 to 15 and red in 0 to 7; the top byte stays zero.
        QCOMPARE((color >> 16) & 0xFF, expected[0]);
        QCOMPARE((color >> 8) & 0xFF, expected[1]);
        QCOMPARE(color & 0xFF, expected[2]);
        QCOMPARE(color >> 24, 0u);
        // Every later colour goes on with the generator as bounded() would.
        for (int i = 0; i < 1000; ++i) {
            const quint32 c = DrawEntityStateColor(random);
            // bounded(155) gives at most 154 and bounded(100) at most 99, so a component reaches
            // 253 at the highest.
            QVERIFY((c & 0xFF) <= 253 && ((c >> 8) & 0xFF) <= 253 && ((c >> 16) & 0xFF) <= 253);
            // The shifts follow the order of drawing: blue, green, red.
            for (int shift : {16, 8, 0}) {
                const quint32 first = replay.bounded(155u);
                QCOMPARE((c >> shift) & 0xFF, first + replay.bounded(100u));
            }
        }
    }
};

// The model needs no widgets or screen, so an application without a GUI is enough.
QTEST_GUILESS_MAIN(TestEntityModel)
#include "TestEntityModel.moc"
