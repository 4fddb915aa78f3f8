#pragma once

#include <QIcon>

// The toolbar's glyphs, drawn with QPainter so that they stay sharp at any scale and
// need no image files.
namespace ToolbarGlyphs {

enum class Glyph {
    NewEntity,
    LoadEntity,
    SaveEntity,
    Undo,
    Redo,
    EntityPage,
    NewProperty,
    EditProperty,
    DeleteProperty,
    StatesPage,
    AddState,
    DeleteState,
    EditState,
    StartTest,
    StopTest,
};

QIcon icon(Glyph glyph);

} // namespace ToolbarGlyphs
