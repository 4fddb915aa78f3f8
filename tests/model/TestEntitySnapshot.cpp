/*
 * Takes an entity built in one manager, records it as an EntitySnapshot, restores it through a
 * second manager and checks that values and links come back equal but separate. The second half
 * does the same for EntitySnapshotParts, which can share unchanged pieces with an earlier reading,
 * using the plain snapshot as the measure of what is right. Tests edit the entity directly through
 * its public fields and then read it again. The expected numbers and the list indices come from
 * the order of calls in buildCar, so a change to that builder reaches nearly the whole class.
 */
#include "model/EntitySnapshot.h"
#include "model/EntitySnapshotParts.h"
#include "tests/model/PropertyFixture.h"

#include <QTest>

// QTest::addColumn and QFETCH carry values in a QVariant, so Scope has to be a known metatype
// before the scope column of partsShareWhatTheEditLeft uses it. The macro must stand at namespace
// scope, outside the class.
Q_DECLARE_METATYPE(EntitySnapshotParts::Scope)

// Snapshots are the undo steps' memory and the recovery copy's source: what comes
// back must be the entity as it was, links and all, and independent of it.
class TestEntitySnapshot : public QObject
{
    Q_OBJECT

private:
    // Restoring into a second manager rather than the first shows up anything in the copy that
    // still belongs to the manager the entity was made in.
    struct TwoManagers
    {
        // Members are built in the order they are declared, and both managers are constructed from
        // texts and messages, so these two must stay above them. Destruction runs the other way
        // and ends the managers first.
        LanguageTexts texts = PropertyFixture::numberedTexts();
        RecordingUserMessages messages;
        TEntityManager first{texts, messages};
        TEntityManager second{texts, messages};
    };

    // A simple entity "Car": speed (INTEGER 0..50, 51..100) and weight (two REAL
    // states), an entity state on speed 2 and weight 1, another on speed 1 only.
    static void buildCar(TEntityManager &manager)
    {
        manager.NewSimpleEntity();
        // withStates gives the entity as one that has entity states. Its result is dereferenced
        // unchecked, which holds because the entity was just made as a simple one.
        TModellerSimpleEntity &car = *withStates(manager.Entity.get());
        car.Name = QStringLiteral("Car");
        car.Description = QStringLiteral("four wheels");
        car.IconFile = QStringLiteral("/pictures/car.png");
        car.Guid = QStringLiteral("0A1B2C3D-4E5F-60718293A4B5C6D7E8F9");
        // A new simple entity already has one property, so speed is that one and only weight is
        // added.
        TModProperty &speed = *car.Properties[0];
        speed.Name = QStringLiteral("speed");
        speed.Unit = QStringLiteral("km/h");
        // speed is still INTEGER here, so the cut leaves 0..50 and 51..100, with a step of 1
        // between the two.
        speed.SplitState(0);
        TModProperty &weight = *car.AddProperty();
        weight.Name = QStringLiteral("weight");
        // The type is set before the split so that the cut is made for a REAL: weight's second
        // state then starts at 50.1, where speed's starts at 51.
        weight.DataType = manager.DataTypes().real();
        weight.SplitState(0);
        weight.Visible = false;
        TModEntityKatastasi *fast = car.AddEntityState(QStringLiteral("/pictures/fast.png"), 0x123456);
        // linkStates writes both sides, the entity state's PropertyStates and the property state's
        // EntityStates. The order of these two calls is the order restoresEveryField expects in
        // fast.PropertyStates.
        linkStates(fast, speed.States[1].get());
        linkStates(fast, weight.States[0].get());
        TModEntityKatastasi *slow = car.AddEntityState(QStringLiteral("/pictures/slow.png"), 0x654321);
        // weight 2 is left without any entity state. Later tests rely on that when they build its
        // list from empty.
        linkStates(slow, speed.States[0].get());
    }

private slots:
    // Compares field by field with literals before the snapshot comparison at the end. A field
    // that the snapshot neither stored nor compared would pass that last check unnoticed.
    void restoresEveryField()
    {
        TwoManagers m;
        buildCar(m.first);
        const EntitySnapshot snapshot = EntitySnapshot::of(*m.first.Entity, m.first.context());
        std::unique_ptr<TModellerEntity> restored = snapshot.restore(m.second.context());

        QCOMPARE(kindOf(*restored), EntityKind::Simple);
        QCOMPARE(restored->Name, QStringLiteral("Car"));
        QCOMPARE(restored->Description, QStringLiteral("four wheels"));
        QCOMPARE(restored->IconFile, QStringLiteral("/pictures/car.png"));
        QCOMPARE(restored->Guid, QStringLiteral("0A1B2C3D-4E5F-60718293A4B5C6D7E8F9"));
        // The counters are part of what comes back, here and in NextStateId below, and not just
        // the lists they number.
        QCOMPARE(restored->NextPropertyNumber, 2);
        QCOMPARE(restored->Properties.size(), size_t(2));
        const TModProperty &speed = *restored->Properties[0];
        QCOMPARE(speed.Unit, QStringLiteral("km/h"));
        QCOMPARE(speed.NextStateId, 2);
        QCOMPARE(speed.States.size(), size_t(2));
        QCOMPARE(speed.States[0]->Id, 1);
        QCOMPARE(speed.States[0]->EndValue, 50.0);
        QCOMPARE(speed.States[1]->StartValue, 51.0);
        // Named after the property as it was called when the state was made.
        QCOMPARE(speed.States[1]->Name, QStringLiteral("[t620]1"));
        // The owner must be the restored property itself, as the address is compared and not the
        // contents.
        QCOMPARE(speed.States[1]->Owner, &speed);
        const TModProperty &weight = *restored->Properties[1];
        // The data type is the restoring manager's own entry.
        QCOMPARE(weight.DataType, m.second.DataTypes().real());
        QVERIFY(!weight.Visible);
        QCOMPARE(weight.States[1]->StartValue, 50.1);

        const TModellerSimpleEntity &car = *withStates(restored.get());
        QCOMPARE(car.EntityStates.size(), size_t(2));
        const TModEntityKatastasi &fast = *car.EntityStates[0];
        QCOMPARE(fast.IconFile, QStringLiteral("/pictures/fast.png"));
        QCOMPARE(fast.Color, quint32(0x123456));
        // These are addresses inside the restored entity, so the check passes only if the links
        // were made anew among the copies and in the original order.
        QCOMPARE(fast.PropertyStates,
                 QList<TModPropertyState *>({speed.States[1].get(), weight.States[0].get()}));
        // The other side of the same links: speed 2 names fast and speed 1 names slow, each as the
        // restored entity holds them.
        QCOMPARE(speed.States[1]->EntityStates, QList<TModEntityKatastasi *>({car.EntityStates[0].get()}));
        QCOMPARE(speed.States[0]->EntityStates, QList<TModEntityKatastasi *>({car.EntityStates[1].get()}));
        QVERIFY(speed.States[0]->EntityStates.front() != withStates(m.first.Entity.get())->EntityStates[1].get());

        // Reading the copy through its own manager must give an equal snapshot, although the data
        // types there are other entries. Equality therefore cannot depend on which manager was
        // read.
        QVERIFY(EntitySnapshot::of(*restored, m.second.context()) == snapshot);
    }

    void logicalEntityKeepsItsEventualRows()
    {
        TwoManagers m;
        m.first.NewLogicalEntity();
        TModProperty &event = *m.first.Entity->Properties[0];
        event.DataType = m.first.DataTypes().eventual();
        // The list already exists and holds one row at this point, so the push makes "rain" the
        // second, and the copy is expected to have two.
        event.EventualRows->push_back(std::make_unique<TModEventualProperty>());
        event.EventualRows->back()->Color = 0x00FF00;
        event.EventualRows->back()->Name = QStringLiteral("rain");
        std::unique_ptr<TModellerEntity> restored =
            EntitySnapshot::of(*m.first.Entity, m.first.context()).restore(m.second.context());
        QCOMPARE(kindOf(*restored), EntityKind::Logical);
        const TModProperty &copy = *restored->Properties[0];
        QCOMPARE(copy.DataType, m.second.DataTypes().eventual());
        // Checked before the lines below look inside, since they dereference it.
        QVERIFY(copy.EventualRows);
        QCOMPARE(copy.EventualRows->size(), size_t(2));
        // Row 0 is the one that was there before the push, still in its default colour.
        QCOMPARE(copy.EventualRows->at(0)->Color, TModEventualProperty::DefaultColor);
        QCOMPARE(copy.EventualRows->at(1)->Color, quint32(0x00FF00));
        QCOMPARE(copy.EventualRows->at(1)->Name, QStringLiteral("rain"));
    }

    void plainEntityHasNoEntityStates()
    {
        TwoManagers m;
        m.first.NewPlainEntity();
        m.first.Entity->Name = QStringLiteral("Stone");
        std::unique_ptr<TModellerEntity> restored =
            EntitySnapshot::of(*m.first.Entity, m.first.context()).restore(m.second.context());
        QCOMPARE(kindOf(*restored), EntityKind::Plain);
        QCOMPARE(restored->Name, QStringLiteral("Stone"));
        // New simple and logical entities start with a property, but a plain one does not, and
        // restoring must not give it one.
        QVERIFY(restored->Properties.empty());
    }

    void anyChangeMakesSnapshotsDiffer_data()
    {
        // The number picks the case in the switch of the test below, so a new row needs a case of
        // its own there.
        QTest::addColumn<int>("change");
        QTest::newRow("name") << 0;
        QTest::newRow("state range") << 1;
        QTest::newRow("entity-state colour") << 2;
        QTest::newRow("link removed") << 3;
        QTest::newRow("property description") << 4;
    }

    void anyChangeMakesSnapshotsDiffer()
    {
        QFETCH(int, change);
        TwoManagers m;
        buildCar(m.first);
        const EntitySnapshot before = EntitySnapshot::of(*m.first.Entity, m.first.context());
        // Two readings of an untouched car must be equal first; otherwise the inequality after the
        // edit would prove nothing.
        QVERIFY(EntitySnapshot::of(*m.first.Entity, m.first.context()) == before);
        TModellerSimpleEntity &car = *withStates(m.first.Entity.get());
        switch (change) {
        case 0: car.Name += u'!'; break;
        // Written straight into the field, so the neighbouring state is not adjusted: the ranges
        // become 0..49 and 51..100.
        case 1: car.Properties[0]->States[0]->EndValue = 49; break;
        case 2: car.EntityStates[0]->Color = 1; break;
        // Only the link between slow and speed 1 goes. The entity state stays in the list, so the
        // difference has to be found in the links alone.
        case 3: unlinkEntityState(car.EntityStates[1].get()); break;
        case 4: car.Properties[1]->Description = QStringLiteral("kg"); break;
        }
        QVERIFY(!(EntitySnapshot::of(*m.first.Entity, m.first.context()) == before));
        // The shared parts see every one of these changes too, and none in the identifier.
        using Parts = EntitySnapshotParts;
        // The car in m is already edited, so a second one, built alike, stands for the state
        // before. This works because parts compare by value, whichever entity and manager they
        // were read from.
        TwoManagers unchanged;
        buildCar(unchanged.first);
        const Parts partsBefore = Parts::of(*unchanged.first.Entity, unchanged.first.context());
        QVERIFY(!(Parts::of(car, m.first.context()) == partsBefore));
        // A new identifier must leave the parts equal. They do not carry it, which is why whole
        // and restore are given one by the caller.
        unchanged.first.Entity->Guid = NewEntityGuid();
        QVERIFY(Parts::of(*unchanged.first.Entity, unchanged.first.context()) == partsBefore);
    }

    void partsHoldTheSnapshotsValues_data()
    {
        QTest::addColumn<bool>("linkedOutOfTurn");
        QTest::newRow("links in the entity's order") << false;
        QTest::newRow("a state's list in another order") << true;
    }
    void partsHoldTheSnapshotsValues()
    {
        QFETCH(bool, linkedOutOfTurn);
        TwoManagers m;
        buildCar(m.first);
        TModellerSimpleEntity &car = *withStates(m.first.Entity.get());
        // With the flag set, weight 2 lists slow and then fast, while the entity holds fast and
        // then slow. Lists rebuilt merely by walking the entity states would come out as fast,
        // slow and fail here.
        if (linkedOutOfTurn) {
            // weight 2 lists the second entity state before the first.
            linkStates(car.EntityStates[1].get(), car.Properties[1]->States[1].get());
            linkStates(car.EntityStates[0].get(), car.Properties[1]->States[1].get());
        }
        const EntitySnapshotParts parts = EntitySnapshotParts::of(car, m.first.context());
        QVERIFY(parts.whole(car.Guid) == EntitySnapshot::of(car, m.first.context()));
        const std::unique_ptr<TModellerEntity> restored =
            parts.restore(m.second.context(), QStringLiteral("0000"));
        EntitySnapshot expected = EntitySnapshot::of(car, m.first.context());
        // The identifier passed to restore is the one difference allowed from a direct snapshot of
        // the car.
        expected.Guid = QStringLiteral("0000");
        QVERIFY(EntitySnapshot::of(*restored, m.second.context()) == expected);
    }

    // A step copies what its edit may change and shares the rest with the step before.
    void partsShareWhatTheEditLeft_data()
    {
        using Scope = EntitySnapshotParts::Scope;
        // The scope says how much the reading must look at again. It has to cover the edit the row
        // makes: Fields is enough for a name, but not for a state's range.
        QTest::addColumn<int>("change");
        QTest::addColumn<Scope>("scope");
        QTest::addColumn<bool>("sharesStructure");
        QTest::newRow("name") << 0 << Scope::Fields << true;
        QTest::newRow("state range") << 1 << Scope::Properties << false;
        // Reading everything still ends in shared structure when nothing changed, so sharing
        // follows from the values found and not just from a narrow scope.
        QTest::newRow("nothing, read in full") << 2 << Scope::Everything << true;
        QTest::newRow("entity-state colour") << 3 << Scope::Everything << false;
    }
    void partsShareWhatTheEditLeft()
    {
        using Parts = EntitySnapshotParts;
        QFETCH(int, change);
        QFETCH(Parts::Scope, scope);
        QFETCH(bool, sharesStructure);
        TwoManagers m;
        buildCar(m.first);
        TModellerSimpleEntity &car = *withStates(m.first.Entity.get());
        const Parts before = Parts::of(car, m.first.context());
        switch (change) {
        case 0: car.Name = QStringLiteral("Van"); break;
        case 1: car.Properties[0]->States[0]->EndValue = 49; break;
        case 2: break;
        case 3: car.EntityStates[1]->Color = 1; break;
        }
        const Parts after = Parts::of(car, m.first.context(), before, scope);
        QCOMPARE(after.sharesStructureWith(before), sharesStructure);
        // Equality and sharing are separate answers: after a new name the parts differ although
        // their structure is shared.
        QCOMPARE(after == before, change == 2);
        // Guards against a reading that takes too much from the older parts: the result must match
        // a snapshot made without them.
        QVERIFY(after.whole(car.Guid) == EntitySnapshot::of(car, m.first.context()));
        // What a step of a name costs: little more than the parts' own handles.
        if (sharesStructure)
            QVERIFY(after.bytesBeyond(before) < 1024);
    }

    // Read with the parts before an edit beside it, the entity gives the values a read
    // from nothing gives, and the parts before still bring back the entity before it.
    void partsReadBesideOlderOnesHoldTheEdit_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("nothing") << 0;
        QTest::newRow("entity state added and linked") << 1;
        QTest::newRow("first entity state removed") << 2;
        QTest::newRow("a state's list in another order") << 3;
        QTest::newRow("an entity state left out of a state's own list") << 4;
        QTest::newRow("a state put in front of the linked ones") << 5;
        QTest::newRow("all entity states removed") << 6;
    }
    void partsReadBesideOlderOnesHoldTheEdit()
    {
        using Parts = EntitySnapshotParts;
        QFETCH(int, change);
        TwoManagers m;
        buildCar(m.first);
        TModellerSimpleEntity &car = *withStates(m.first.Entity.get());
        TModProperty &speed = *car.Properties[0];
        TModProperty &weight = *car.Properties[1];
        const Parts before = Parts::of(car, m.first.context());
        const EntitySnapshot entityBefore = EntitySnapshot::of(car, m.first.context());
        switch (change) {
        case 0: break;
        case 1: {
            TModEntityKatastasi *heavy =
                car.AddEntityState(QStringLiteral("/pictures/heavy.png"), 7);
            // speed 1 now lists slow and heavy, and weight 2, empty until now, lists heavy.
            linkStates(heavy, speed.States[0].get());
            linkStates(heavy, weight.States[1].get());
            break;
        }
        case 2:
            // Unlinking comes first because the property states hold plain pointers, which erase
            // would leave pointing at a destroyed object. Afterwards slow has moved from index 1
            // to index 0, so links remembered by position would be wrong.
            unlinkEntityState(car.EntityStates[0].get());
            car.EntityStates.erase(car.EntityStates.begin());
            break;
        case 3:
            linkStates(car.EntityStates[1].get(), weight.States[1].get());
            linkStates(car.EntityStates[0].get(), weight.States[1].get());
            break;
        // Makes the link one-sided: fast still names speed 2, but speed 2 no longer names fast.
        // Neither side can be worked out from the other, so both must be kept as they are.
        case 4: speed.States[1]->EntityStates.clear(); break;
        case 5:
            // The linked states of speed move from positions 0 and 1 to 1 and 2 while the entity
            // states stay untouched, so older links by position no longer fit.
            speed.States.insert(speed.States.begin(), std::make_unique<TModPropertyState>(&speed));
            break;
        case 6:
            // unlinkEntityState changes the links and not car.EntityStates, so the loop may run
            // over that list; it is emptied only afterwards.
            for (const auto &entityState : car.EntityStates)
                unlinkEntityState(entityState.get());
            car.EntityStates.clear();
            break;
        }
        const Parts after = Parts::of(car, m.first.context(), before, Parts::Scope::Everything);
        const EntitySnapshot entityAfter = EntitySnapshot::of(car, m.first.context());
        QVERIFY(after.whole(car.Guid) == entityAfter);
        QCOMPARE(after == before, change == 0);
        // Undo and redo: each side brings back its entity exactly.
        const std::unique_ptr<TModellerEntity> undone =
            before.restore(m.second.context(), car.Guid);
        // The car has been edited and the newer parts were read beside these, so this also shows
        // that neither step altered the older ones.
        QVERIFY(EntitySnapshot::of(*undone, m.second.context()) == entityBefore);
        const std::unique_ptr<TModellerEntity> redone = after.restore(m.second.context(), car.Guid);
        QVERIFY(EntitySnapshot::of(*redone, m.second.context()) == entityAfter);
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestEntitySnapshot)
#include "TestEntitySnapshot.moc"
