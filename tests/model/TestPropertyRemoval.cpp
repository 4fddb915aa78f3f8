#include "model/PropertyRemoval.h"

#include "tests/model/PropertyFixture.h"

#include <QTest>

#include <algorithm>

namespace {

enum class Removal { StateP2, StatesP2P3, PropertyQ };

// p with three states, q with two, and entity states on single states and on
// pairs, named after what they are bound to.
struct SmallEntity : PropertyFixture
{
    SmallEntity()
    {
        setStates(property(0), {{0, 30}, {31, 60}, {61, 100}});
        TModProperty &q = addProperty(QStringLiteral("q"));
        setStates(q, {{0, 50}, {51, 100}});
        addEntityState({{0, 0}}, "p1");
        addEntityState({{0, 1}}, "p2");
        addEntityState({{1, 0}}, "q1");
        addEntityState({{0, 1}, {1, 0}}, "p2q1");
        addEntityState({{0, 2}, {1, 1}}, "p3q2");
        addEntityState({{0, 0}, {1, 1}}, "p1q2");
        addEntityState({{0, 2}}, "p3");
    }

    int remove(Removal removal, QStringList &forgotten)
    {
        const EntityStateForgetter forget = notingIcons(forgotten);
        switch (removal) {
        case Removal::StateP2:
            return RemoveEntityStatesUsingState(entity(), property(0).States[1].get(), forget);
        case Removal::StatesP2P3:
            return RemoveEntityStatesUsingStates(
                entity(), {property(0).States[1].get(), property(0).States[2].get()}, forget);
        case Removal::PropertyQ:
            return RemoveEntityStatesUsingProperty(entity(), &property(1), forget);
        }
        return -1;
    }

    // Every property state's entity states, as "p1: p1 p1q2 | p2: ..." in list order.
    QString links()
    {
        QStringList parts;
        for (const auto &owner : entity().Properties) {
            for (const auto &state : owner->States) {
                QStringList icons;
                for (const TModEntityKatastasi *entityState : state->EntityStates)
                    icons << entityState->IconFile;
                parts << state->Name + QStringLiteral(": ") + icons.join(u' ');
            }
        }
        return parts.join(QStringLiteral(" | "));
    }
};

// Every combination of one state of each property of every non-empty set of
// properties gets its own entity state, as a file load gives them.
void bindEveryCombination(PropertyFixture &f, int properties, int states)
{
    for (int p = 1; p < properties; ++p)
        f.addProperty(QStringLiteral("p%1").arg(p + 1));
    for (int p = 0; p < properties; ++p) {
        QList<PropertyFixture::Range> ranges;
        for (int s = 0; s < states; ++s)
            ranges << PropertyFixture::Range{s * 10.0, s * 10.0 + 9.0};
        PropertyFixture::setStates(f.property(p), ranges);
    }
    // Each property takes one of its states or none: a number in base states + 1.
    int total = 1;
    for (int p = 0; p < properties; ++p)
        total *= states + 1;
    for (int number = 1; number < total; ++number) {
        QList<QPair<int, int>> bound;
        for (int p = 0, rest = number; p < properties; ++p, rest /= states + 1) {
            if (rest % (states + 1) != 0)
                bound.append({p, rest % (states + 1) - 1});
        }
        f.addEntityState(bound);
    }
}

qsizetype linkCount(PropertyFixture &f)
{
    qsizetype links = 0;
    for (const auto &property : f.entity().Properties) {
        for (const auto &state : property->States)
            links += state->EntityStates.size();
    }
    return links;
}

qsizetype backLinkCount(PropertyFixture &f)
{
    qsizetype links = 0;
    for (const auto &entityState : f.entity().EntityStates)
        links += entityState->PropertyStates.size();
    return links;
}

} // namespace

Q_DECLARE_METATYPE(Removal)

class TestPropertyRemoval : public QObject
{
    Q_OBJECT

private slots:
    void removesExactlyTheEntityStatesThatUseWhatGoes_data()
    {
        QTest::addColumn<Removal>("removal");
        QTest::addColumn<bool>("listsReversed");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("forgotten");
        QTest::addColumn<QString>("links");

        const struct
        {
            const char *name;
            Removal removal;
            int removed;
            QStringList kept;
            QStringList forgotten;
            QString links;
        } rows[] = {
            {"state p2", Removal::StateP2, 2, {"p1", "q1", "p3q2", "p1q2", "p3"},
             {"p2q1", "p2"}, "p1: p1 p1q2 | p2:  | p3: p3q2 p3 | q1: q1 | q2: p3q2 p1q2"},
            {"states p2 and p3", Removal::StatesP2P3, 4, {"p1", "q1", "p1q2"},
             {"p3", "p3q2", "p2q1", "p2"}, "p1: p1 p1q2 | p2:  | p3:  | q1: q1 | q2: p1q2"},
            {"property q", Removal::PropertyQ, 4, {"p1", "p2", "p3"},
             {"p1q2", "p3q2", "p2q1", "q1"}, "p1: p1 | p2: p2 | p3: p3 | q1:  | q2: "},
        };
        // The property states' lists name their entity states in the entity's order, or
        // (as links made in another order would) the other way round.
        for (const auto &row : rows) {
            for (const bool reversed : {false, true}) {
                QTest::addRow("%s%s", row.name, reversed ? ", lists reversed" : "")
                    << row.removal << reversed << row.removed << row.kept << row.forgotten
                    << row.links;
            }
        }
    }
    void removesExactlyTheEntityStatesThatUseWhatGoes()
    {
        QFETCH(Removal, removal);
        QFETCH(bool, listsReversed);
        QFETCH(int, removed);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, forgotten);
        QFETCH(QString, links);
        SmallEntity f;
        const auto reverseLists = [&f] {
            for (const auto &property : f.entity().Properties) {
                for (const auto &state : property->States)
                    std::reverse(state->EntityStates.begin(), state->EntityStates.end());
            }
        };
        if (listsReversed)
            reverseLists();
        QStringList told;
        QCOMPARE(f.remove(removal, told), removed);
        if (listsReversed)
            reverseLists();
        QCOMPARE(f.entityStateIcons(), kept);
        QCOMPARE(told, forgotten); // from the last to the first
        QCOMPARE(f.links(), links);
    }

    void removalOnALargeEntityKeepsTheRestLinked_data()
    {
        QTest::addColumn<bool>("wholeProperty");
        QTest::addColumn<int>("removed");
        // 6 properties of 4 states: 5^6 - 1 = 15624 entity states. One state is in
        // 5^5 of them; the first property in all but the 5^5 - 1 without it.
        QTest::newRow("one state") << false << 3125;
        QTest::newRow("one property") << true << 15624 - 3124;
    }
    void removalOnALargeEntityKeepsTheRestLinked()
    {
        QFETCH(bool, wholeProperty);
        QFETCH(int, removed);
        PropertyFixture f;
        bindEveryCombination(f, 6, 4);
        QCOMPARE(f.entity().EntityStates.size(), size_t(15624));
        int forgotten = 0;
        const EntityStateForgetter count =
            [&forgotten](std::span<const TModEntityKatastasi *const> states) {
                forgotten += int(states.size());
            };
        const int done = wholeProperty
            ? RemoveEntityStatesUsingProperty(f.entity(), &f.property(0), count)
            : RemoveEntityStatesUsingState(f.entity(), f.property(0).States[0].get(), count);
        QCOMPARE(done, removed);
        QCOMPARE(forgotten, removed);
        QCOMPARE(f.entity().EntityStates.size(), size_t(15624 - removed));
        // Both sides still name each other: as many links as back-links, and every
        // link's entity state is one the entity holds and names that state.
        QCOMPARE(linkCount(f), backLinkCount(f));
        for (const auto &property : f.entity().Properties) {
            for (const auto &state : property->States) {
                for (const TModEntityKatastasi *entityState : state->EntityStates)
                    QVERIFY(entityState->PropertyStates.contains(state.get()));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestPropertyRemoval)
#include "TestPropertyRemoval.moc"
