#include "model/PictureGrouping.h"

#include <QHashFunctions>

#include <algorithm>
#include <unordered_map>

namespace {

class RowGrouping
{
public:
    RowGrouping(std::span<const int> stateCounts, const StateBoxVisit &visit)
        : m_counts(stateCounts)
        , m_weights(stateCounts.size(), 1)
        , m_states(stateCounts.size())
        , m_visit(visit)
    {
        for (size_t p = 1; p < stateCounts.size(); ++p)
            m_weights[p] = m_weights[p - 1] * stateCounts[p - 1];
    }

    // cells: combination indices of one picture over the first `positions`
    // positions, ascending; the later positions' states are already in m_states.
    void visitBoxes(qint32 picture, std::span<const int> cells, size_t positions)
    {
        if (isBox(cells, positions)) {
            m_visit(picture, m_states);
            return;
        }
        // Not one box: the states of the last position that hold the same
        // combinations of the others make one box with each of their boxes.
        const int weight = m_weights[positions - 1];
        std::vector<Slice> slices;
        std::unordered_multimap<size_t, size_t> slicesByHash;
        for (size_t i = 0; i < cells.size();) {
            const int state = cells[i] / weight;
            std::vector<int> rest;
            for (; i < cells.size() && cells[i] / weight == state; ++i)
                rest.push_back(cells[i] % weight);
            const size_t hash = qHashRange(rest.begin(), rest.end());
            const auto [first, last] = slicesByHash.equal_range(hash);
            const auto same = std::find_if(first, last, [&](const auto &entry) {
                return slices[entry.second].rest == rest;
            });
            if (same != last) {
                slices[same->second].states.push_back(state);
            } else {
                slicesByHash.emplace(hash, slices.size());
                slices.push_back({std::move(rest), {state}});
            }
        }
        for (const Slice &slice : slices) {
            m_states[positions - 1] = slice.states;
            visitBoxes(picture, slice.rest, positions - 1);
        }
    }

private:
    struct Slice
    {
        std::vector<int> rest; // the combinations of the earlier positions
        std::vector<int> states; // the last position's states that hold them
    };

    // Fills m_states for the first positions with the states the cells take there and
    // tells whether every combination of them is among the cells.
    bool isBox(std::span<const int> cells, size_t positions)
    {
        qint64 product = 1;
        for (size_t p = 0; p < positions; ++p) {
            std::vector<int> &states = m_states[p];
            states.clear();
            if (cells.size() == 1) {
                states.push_back(cells.front() / m_weights[p] % m_counts[p]);
                continue;
            }
            m_seen.assign(size_t(m_counts[p]), false);
            for (const int cell : cells)
                m_seen[size_t(cell / m_weights[p] % m_counts[p])] = true;
            for (int s = 0; s < m_counts[p]; ++s) {
                if (m_seen[size_t(s)])
                    states.push_back(s);
            }
            product *= qint64(states.size());
        }
        return product == qint64(cells.size());
    }

    std::span<const int> m_counts;
    std::vector<int> m_weights; // of each position in a combination's index
    std::vector<std::vector<int>> m_states; // of the box being made, per position
    std::vector<bool> m_seen;
    const StateBoxVisit &m_visit;
};

} // namespace

void GroupRowByPicture(std::span<const int> stateCounts, std::span<const qint32> pictures,
                       qint32 uncovered, const StateBoxVisit &visit)
{
    if (stateCounts.empty())
        return;
    // The combinations of each picture, ascending, picture after picture in the order
    // they first occur: counted, then placed.
    std::unordered_map<qint32, int> groupOf;
    std::vector<qint32> groupPictures;
    std::vector<int> groupSizes;
    std::vector<int> groupOfCell(pictures.size(), -1);
    for (size_t index = 0; index < pictures.size(); ++index) {
        if (pictures[index] == uncovered)
            continue;
        const auto [found, added] =
            groupOf.try_emplace(pictures[index], int(groupPictures.size()));
        if (added) {
            groupPictures.push_back(pictures[index]);
            groupSizes.push_back(0);
        }
        groupOfCell[index] = found->second;
        ++groupSizes[size_t(found->second)];
    }
    std::vector<int> starts(groupSizes.size() + 1, 0);
    for (size_t g = 0; g < groupSizes.size(); ++g)
        starts[g + 1] = starts[g] + groupSizes[g];
    std::vector<int> cells(size_t(starts.back()));
    std::vector<int> next(starts.begin(), starts.end() - 1);
    for (size_t index = 0; index < pictures.size(); ++index) {
        if (groupOfCell[index] >= 0)
            cells[size_t(next[size_t(groupOfCell[index])]++)] = int(index);
    }
    RowGrouping grouping(stateCounts, visit);
    for (size_t g = 0; g < groupPictures.size(); ++g) {
        const std::span<const int> picture(cells.data() + starts[g], size_t(groupSizes[g]));
        grouping.visitBoxes(groupPictures[g], picture, stateCounts.size());
    }
}
