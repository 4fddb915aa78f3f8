#pragma once

#include <QSize>

// The display box's client area in pixels (2055 × 1770 twips), the size of every frame
// copied from it.
inline constexpr QSize DisplayBoxSize{137, 118};
