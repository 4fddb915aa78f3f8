#pragma once

struct EditorControls;

// The desktop's standard keys on the entity commands (new simple entity, open, save,
// save as, close, quit) and on the next combination without a picture (find next, F3),
// and keys of their own on the property commands (Insert adds, F2 edits, Delete
// deletes), set on the main menu's items so the menus show them.
void assignEditorShortcuts(const EditorControls &controls);
