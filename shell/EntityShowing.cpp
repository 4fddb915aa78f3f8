/*
 * Brings the window's current entity onto the screen, the card first and then the grid and the
 * overview. An entity for which withStates gives null skips the grid, and its overview is just
 * redrawn.
 */
#include "shell/EntityShowing.h"

#include "model/EntityManager.h"
#include "shell/EntityPanel.h"
#include "shell/Tfrmeditor.h"
#include "views/StatesViews.h"
#include "views/TmeKatastaseis.h"
#include "views/TmeOverviewKatastaseis.h"

#include <QLabel>

void ShowEntityFields(Tfrmeditor &window)
{
    const EditorControls &c = window.controls();
    window.entityPanel()->showLoadedEntity();
    if (window.entityManager()->Entity->IconFile.isEmpty()) {
        // An entity without a picture shows the prompt to choose one.
        c.Label2->setText(window.iconPrompt());
        c.imgEntity->hide();
    }
    window.rebuildWindowTitle();
}

void ShowOpenEntity(Tfrmeditor &window, OverviewFilling overview)
{
    ShowEntityFields(window);
    window.RefreshCommands();
    window.entityPanel()->RebuildPropertyLabels();
    StatesViews &views = *window.statesViews();
    // RebuildPropertyLabels has just restarted the overview refresh, so the timer is stopped after
    // it, not before; otherwise a delayed refresh could still run over the overview a reader
    // built.
    views.stopRefreshTimer();
    if (!withStates(window.entityManager()->Entity.get())) {
        views.meOverviewKatastaseis1()->redraw();
        return;
    }
    TmeKatastaseis *grid = views.strgrKatastaseisOntotitas();
    grid->SyncWithEntity();
    grid->RebuildCells();
    if (overview == OverviewFilling::FromEntityStates) {
        views.refreshOverview(); // clears the marks and redraws, showing the coverings at once
    } else {
        grid->ClearMarks();
        views.meOverviewKatastaseis1()->redraw();
    }
}
