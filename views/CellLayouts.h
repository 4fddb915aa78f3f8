#pragma once

#include "views/CellBox.h"

// Where the parts of a cell are drawn, from the cell's box (left L, top T, right R,
// bottom B). Shared by the painting code and its tests.

// A state cell of the property-states grid: a 16-pixel header band, below it up to
// 28 squares of 10 x 10 in six columns (the 29th place shows "...") or a thumbnail.
namespace StateCellLayout {

constexpr int BandHeight = 16;
constexpr int SquareSize = 10;
constexpr int SquaresPerLine = 6;
constexpr int MaxSquares = 28;

// (L + 2, T + 1, R - 2, B): the texts.
CellBox textBox(const CellBox &cell);
// (L - 1, T, R, B - 1): the cell's framed background.
CellBox frameBox(const CellBox &cell);
// (L - 1, T, R, T + 16): the band with the range or name.
CellBox bandBox(const CellBox &cell);
// The i-th entity state's square (i from 0).
CellBox squareBox(const CellBox &cell, int index);
// (L + 40, T + 56, L + 50, T + 66): "..." in the place of the 29th square.
CellBox ellipsisBox(const CellBox &cell);
// (L + 1, T + 16, R - 2, B - 2): thumbnail, focus frame and marking hatch.
CellBox pictureBox(const CellBox &cell);

} // namespace StateCellLayout

// A cell of the entity-states overview.
namespace OverviewCellLayout {

// (L + 2, T + 3, R, B): the shadow under a combination.
CellBox shadowBox(const CellBox &cell);
// (L, T + 1, R - 2, B - 2): the combination itself.
CellBox faceBox(const CellBox &cell);
// (L + 1, T + 2, R - 3, B - 3): the second frame of the current cell.
CellBox currentFrameBox(const CellBox &cell);
// (L, T, R, B - 1): the heading band of column 0.
CellBox headerNameBox(const CellBox &cell);
// The heading band of the combination columns: from the leftmost visible column's
// left edge when scrolled sideways, else from column 0's width + 1, to the right
// edge of the control.
CellBox headerBandBox(const CellBox &headerCell, bool scrolledSideways, int firstColumnWidth,
                  int controlWidth);
// Heading texts are inset 2 pixels from the band's left and top.
CellBox headerTextBox(const CellBox &band);
// (0, B - 1, control width, B): the separator under a row.
CellBox separatorBox(const CellBox &cell, int controlWidth);

} // namespace OverviewCellLayout
