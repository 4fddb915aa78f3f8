#pragma once

#include <QList>
#include <QString>

class TModDataTypes;
class TModProperty;
struct TCombinedCoordinates;

// The names a screen reader speaks for the cells of the property-states grid and of
// the entity-states overview: what the cell shows in words, without a window.

// A state cell of the grid: the property, the state (its range, its name, or its
// number for an EVENTUAL property) and the pictures of the entity states that use it,
// as "Temperature, 26 to 50, picture car.jpg" or "Colour, red, no picture".
QString StateCellName(const TModProperty &property, int stateIndex, const TModDataTypes &types,
                      const QString &decimalSeparator);

// A combination of the overview: every property with its state number and the
// picture that covers it, as "Speed 2, Fuel 1: no picture".
QString CombinationCellName(const QList<TCombinedCoordinates> &coordinates,
                            const QString &iconFile);

// A cell that holds nothing (beyond the states of its row).
QString EmptyCellName();
