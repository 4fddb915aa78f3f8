#pragma once

class GridView;
class QAccessibleInterface;

// The painted grids as assistive technology sees them: a table (Qt's table interface)
// whose cells speak the names the grid gives them, with their row and column, their
// selected and marked states and a press action that acts as Space does.

// Installs the factory of the grids' table interface, once.
void InstallGridAccessibility();
// A new, unregistered interface of one table cell of the grid.
QAccessibleInterface *NewGridCellAccessible(GridView *grid, int row, int column);
