#pragma once

#include <QtGlobal>

// The three-colour vertical gradient behind the states views and the panels of the
// main window. Colours are values with red in the low byte, then green, then blue.
//
// With half = height / 2 rounded (halves to even): line y < half blends from top
// (y = 0) towards middle, line y >= half blends from middle towards bottom
// (y = height - 1). A control one line high shows the top colour.
quint32 GradientLineColor(int y, int height, quint32 top, quint32 middle, quint32 bottom);
