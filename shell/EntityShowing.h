#pragma once

class Tfrmeditor;

// How the overview stands when an entity is shown.
enum class OverviewFilling {
    // A file reader built it and gave the combinations their pictures.
    BuiltByReader,
    // Nothing built it for this entity (an undone or redone step, a recovery copy): it
    // is filled from the entity's own entity states, exactly as they are.
    FromEntityStates,
};

// Shows the open entity on both pages as a load does: the card, the window title, the
// commands, the property labels, the grid and the overview. Load, undo, redo and the
// recovery copy all show their entity here; what only a load changes (the file, the
// page, Modified) stays with the load.
void ShowOpenEntity(Tfrmeditor &window, OverviewFilling overview);

// The card's fields (name, description, picture or its prompt) and the window title.
void ShowEntityFields(Tfrmeditor &window);
