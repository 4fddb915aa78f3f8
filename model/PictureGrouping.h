#pragma once

#include <QtGlobal>

#include <functional>
#include <span>
#include <vector>

// The combinations of one overview row that carry the same picture, as entity states.
// An entity file holds one picture per combination; an author binds a picture to a
// set of states of each property of a row, which covers every combination of them.
// Grouping turns a row's pictures back into such sets ("boxes").
//
// A box gives, per position of the row (the row's properties in entity order, the
// first varying fastest through its combinations), the state indices from 0 in
// ascending order; it stands for every combination of one of them at each position.
using StateBoxVisit =
    std::function<void(qint32 picture, const std::vector<std::vector<int>> &states)>;

// Visits boxes that together cover, each combination once, exactly the combinations
// of the row whose picture is not `uncovered`. stateCounts holds the state count of
// each position, pictures one picture number per combination in the row's order (as
// many as the product of the counts). The combinations of a picture that make one box
// are one box; others are split along the last position first (its states with the
// same combinations of the other positions sharing a box), so that the sets an author
// made come back whole. The boxes of a picture follow each other, the pictures in the
// order they first occur. The work grows with the combinations times the positions,
// so the largest entities are grouped in one pass.
void GroupRowByPicture(std::span<const int> stateCounts, std::span<const qint32> pictures,
                       qint32 uncovered, const StateBoxVisit &visit);
