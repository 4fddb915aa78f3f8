/*
 * Sets up the views over a small entity for tests. The constructor sets the texts, applies them,
 * refreshes the overview and shows it, so a test begins with built combinations and with status
 * texts already recorded. Tests that need the window on screen check exposed first.
 */
#pragma once

#include "tests/views/EntityBuilder.h"
#include "tests/views/RenderedPixels.h"
#include "views/StatesViews.h"
#include "views/TmeKatastaseis.h"
#include "views/TmeOverviewKatastaseis.h"

#include <QSignalSpy>

// StatesViews over an entity of properties p, q, ... with the given state counts;
// the overview is refreshed and shown.
struct ViewsFixture
{
    explicit ViewsFixture(const QList<int> &stateCounts, QSize overviewSize = {600, 200})
        : builder(stateCounts)
    {
        // The texts must be in place before applyLanguage() and refreshOverview() use them.
        builder.texts.setText(90, QStringLiteral("Properties"));
        builder.texts.setText(91, QStringLiteral("Combinations"));
        builder.texts.setText(79, QStringLiteral("Preview"));
        builder.texts.setText(80, QStringLiteral("Change colour"));
        builder.texts.setText(98, QStringLiteral("text 98"));
        builder.texts.setText(99, QStringLiteral("text 99"));
        builder.texts.setText(105, QStringLiteral("text 105"));
        builder.texts.setText(108, QStringLiteral("text 108"));
        views.applyLanguage();
        views.refreshOverview();
        exposed = showAndExpose(*overview(), overviewSize);
    }

    TmeOverviewKatastaseis *overview() const { return views.meOverviewKatastaseis1(); }
    TmeKatastaseis *grid() const { return views.strgrKatastaseisOntotitas(); }
    OverviewCombinations &combinations() { return views.combinations(); }
    // A viewport point inside a cell while the overview is not scrolled.
    static QPoint pointIn(OverviewCell cell)
    {
        const int left = cell.column == 0 ? 0 : 100 + (cell.column - 1) * 16;
        return {left + 6, cell.row * 18 + 8};
    }
    static CellBox overviewCell(OverviewCell cell)
    {
        const int left = cell.column == 0 ? 0 : 100 + (cell.column - 1) * 16;
        // Column 6, row 3 gives {180, 54, 196, 72}.
        return {left, cell.row * 18, left + (cell.column == 0 ? 100 : 16), cell.row * 18 + 18};
    }

    EntityBuilder builder;
    // Members are built in this order: the views need the builder, and the spy needs the views.
    // The spy exists before the constructor body runs, so it records the first refresh too.
    StatesViews views{builder.manager, builder.texts, builder.messages};
    QSignalSpy status{&views, &StatesViews::statusText};
    bool exposed = false;
};
