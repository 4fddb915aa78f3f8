/*
 * Turns a cell's box into the boxes of its parts by fixed pixel offsets. The functions keep no
 * state and do not check sizes, so a cell smaller than the insets gives a box with negative width
 * or height.
 */
#include "views/CellLayouts.h"

namespace StateCellLayout {

CellBox textBox(const CellBox &c)
{
    return {c.left + 2, c.top + 1, c.right - 2, c.bottom};
}

CellBox frameBox(const CellBox &c)
{
    return {c.left - 1, c.top, c.right, c.bottom - 1};
}

CellBox bandBox(const CellBox &c)
{
    return {c.left - 1, c.top, c.right, c.top + BandHeight};
}

CellBox squareBox(const CellBox &c, int index)
{
    const int left = c.left + (index % SquaresPerLine) * SquareSize;
    const int top = c.top + BandHeight + (index / SquaresPerLine) * SquareSize;
    return {left, top, left + SquareSize, top + SquareSize};
}

CellBox ellipsisBox(const CellBox &c)
{
    // Equal to squareBox(c, 28): 4 * 10 across and 16 + 4 * 10 down. The numbers do not follow
    // SquareSize or BandHeight if those change.
    return {c.left + 40, c.top + 56, c.left + 50, c.top + 66};
}

CellBox pictureBox(const CellBox &c)
{
    return {c.left + 1, c.top + BandHeight, c.right - 2, c.bottom - 2};
}

} // namespace StateCellLayout

namespace OverviewCellLayout {

CellBox shadowBox(const CellBox &c)
{
    return {c.left + 2, c.top + 3, c.right, c.bottom};
}

CellBox faceBox(const CellBox &c)
{
    return {c.left, c.top + 1, c.right - 2, c.bottom - 2};
}

CellBox currentFrameBox(const CellBox &c)
{
    return {c.left + 1, c.top + 2, c.right - 3, c.bottom - 3};
}

CellBox headerNameBox(const CellBox &c)
{
    return {c.left, c.top, c.right, c.bottom - 1};
}

CellBox headerBandBox(const CellBox &headerCell, bool scrolledSideways, int firstColumnWidth,
                  int controlWidth)
{
    const int left = scrolledSideways ? headerCell.left : firstColumnWidth + 1;
    return {left, headerCell.top, controlWidth, headerCell.bottom - 1};
}

CellBox headerTextBox(const CellBox &band)
{
    return {band.left + 2, band.top + 2, band.right, band.bottom};
}

CellBox separatorBox(const CellBox &c, int controlWidth)
{
    return {0, c.bottom - 1, controlWidth, c.bottom};
}

} // namespace OverviewCellLayout
