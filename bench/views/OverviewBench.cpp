// Figures of the entity-states overview for entities of growing size: rows and
// combinations, the time per combination and the memory of BuildCombinations plus
// PlaceEntityState for 36 entity states, and the time to paint one screenful.
//
// Run:  cmake --build <build folder> --target bench_views_overview
//       QT_QPA_PLATFORM=offscreen <build folder>/bench/views/bench_views_overview

#include "core/LanguageTexts.h"
#include "model/EntityManager.h"
#include "tests/support/RecordingUserMessages.h"
#include "views/OverviewCombinations.h"
#include "views/TmeOverviewKatastaseis.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScrollBar>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Every size gets the same number of entity states, so what grows between the printed lines is the
// number of combinations, not the placing work asked for.
constexpr int EntityStates = 36;
// The build time reported is the fastest of these runs, which discards runs slowed by other
// activity, while the paint time is the mean over Paints renders.
constexpr int Runs = 5;
constexpr int Paints = 20;

// On Linux ru_maxrss is in kilobytes and is a high-water mark for the whole process that never
// falls. A build that stays below an earlier size's peak therefore shows a growth of 0.
long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Allocated bytes, counting the large blocks malloc maps separately.
size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Properties 0..P-1 with S states each, and entity states of 1 to P properties.
void makeEntity(TEntityManager &manager, int properties, int states)
{
    manager.NewSimpleEntity();
    auto &entity = *withStates(manager.Entity.get());
    for (int p = 0; p < properties; ++p) {
        // The new entity already has one property, so the first pass renames that one and only
        // later passes add another.
        TModProperty *property = p == 0 ? entity.Properties.front().get() : entity.AddProperty();
        property->Name = QStringLiteral("property%1").arg(p + 1);
        while (int(property->States.size()) < states)
            property->SplitState(0);
    }
    // Spreads the entity states over different sets of properties. With 4 properties, i = 5
    // combines 1 + 5 % 4 = 2 of them, numbers 1 and 2. With 4 states each, it links state (5 + 3)
    // % 4 = 0 of property 1 and state (5 + 6) % 4 = 3 of property 2.
    for (int i = 0; i < EntityStates; ++i) {
        TModEntityKatastasi *entityState = entity.AddEntityState("icon.jpg", quint32(i * 4099));
        const int combined = 1 + i % properties;
        std::vector<int> members;
        for (int j = 0; j < combined; ++j)
            members.push_back((i + j) % properties);
        // The modulo can wrap: with 4 properties, i = 3 collects 3, 0, 1, 2. Sorting makes the
        // links follow property order.
        std::sort(members.begin(), members.end());
        for (int p : members)
            linkStates(entityState,
                       entity.Properties[size_t(p)]->States[size_t((i + 3 * p) % states)].get());
    }
}

// Rebuilds the same overview from scratch on each run. The state counts of all properties must be
// in before BuildCombinations, and entity states are placed only once the combinations exist.
void build(OverviewCombinations &overview, TEntityManager &manager)
{
    auto &entity = *withStates(manager.Entity.get());
    overview.ClearOverview();
    for (const auto &property : entity.Properties)
        overview.AddPropertyStateCount(int(property->States.size()));
    overview.BuildCombinations();
    for (const auto &entityState : entity.EntityStates)
        overview.PlaceEntityState(entityState.get());
}

// Renders into an image of the view's own size, so the figure covers the visible part only. A
// total of 40,000,000 ns over 20 renders gives 2 ms.
double paintMilliseconds(TmeOverviewKatastaseis &view)
{
    QImage screen(view.size(), QImage::Format_RGB32);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Paints; ++i)
        view.render(&screen);
    return timer.nsecsElapsed() / 1e6 / Paints;
}

void measure(int properties, int states)
{
    LanguageTexts texts;
    RecordingUserMessages messages;
    TEntityManager manager(texts, messages);
    makeEntity(manager, properties, states);
    OverviewCombinations overview(manager, messages);

    // Both baselines are taken after the entity and the empty overview exist, so neither counts
    // towards the figures below.
    const long peakBefore = peakKilobytes();
    const size_t heapBefore = heapInUse();
    double best = 1e30;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        build(overview, manager);
        best = std::min(best, double(timer.nsecsElapsed()));
    }
    // Read while the overview still holds its last build, and before the view is created, so the
    // widget's own memory stays out of both figures.
    const size_t heapHeld = heapInUse() - heapBefore;
    const long peakGrowth = peakKilobytes() - peakBefore;

    TmeOverviewKatastaseis view(overview);
    view.resize(1000, 400);
    view.show();
    const double topLeft = paintMilliseconds(view);
    // The second paint is taken at the last rows and halfway across, to show whether the cost
    // depends on the scroll position.
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum() / 2);
    const double scrolled = paintMilliseconds(view);

    const qint64 combinations = overview.TotalCombinations();
    std::printf("%2d x %d  %5d rows %9lld combinations  build+place %8.2f ms  %6.1f ns/comb  "
                "heap held %8.2f MB  peak rss +%7.2f MB  paint %5.2f ms (scrolled %5.2f ms)\n",
                properties, states, overview.GroupCount(), combinations, best / 1e6,
                best / double(combinations), heapHeld / 1048576.0, peakGrowth / 1024.0, topLeft,
                scrolled);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::printf("Overview: %d entity states placed, best of %d builds; paint of a 1000 x 400 "
                "screen, mean of %d\n",
                EntityStates, Runs, Paints);
    // The sizes share one process and run from small to large, which the peak figure relies on
    // because it can only rise. Naming std::pair once lets the compiler deduce the type of the
    // whole list.
    for (const auto &[properties, states] : {std::pair{4, 4}, {6, 5}, {6, 6}, {8, 4}})
        measure(properties, states);
    return 0;
}
