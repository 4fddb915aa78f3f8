#pragma once

#include <QIcon>
#include <QPixmap>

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

// The glyph drawn at the given scale (20 × 20 logical pixels).
QPixmap pixmap(Glyph glyph, qreal scale);
// The toolbar button's icon: the glyph at scale 1, and at scale 2 when first asked for.
QIcon icon(Glyph glyph);

} // namespace ToolbarGlyphs
