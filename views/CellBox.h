#pragma once

// A rectangle as the drawing rules of the views count it: left and top inside,
// right and bottom just outside, so a box (0, 0, 10, 10) covers 10 x 10 pixels.
struct CellBox
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const CellBox &) const = default;
};
