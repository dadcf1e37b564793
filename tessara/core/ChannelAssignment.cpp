#include "ChannelAssignment.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Returns true when candidate j clashes with a lower adjacent cell; the cell is then left on j + 1.
bool HasAdjacencyConflict(std::span<Cell, kTableSize> table, int i, int j) {
    bool conflict = false;
    for (int k = 1; k < i; ++k) {
        if (table[i].adjacency[k] != 0 && std::abs(j - table[k].channel) < 2) {
            table[i].channel = j + 1;
            conflict = true;
        }
    }
    return conflict;
}

// Counts the lower co-channel cells on candidate j; the cell is left on j, or on j + 1 when the
// last lower cell is one of them.
int CountCoChannelConflicts(std::span<Cell, kTableSize> table, int i, int j) {
    int count = 0;
    for (int k = 1; k < i; ++k) {
        table[i].channel = j;
        if (table[i].coChannel[k] != 0 && table[k].channel == j) {
            table[i].channel = j + 1;
            ++count;
        }
    }
    return count;
}

void AssignCell(std::span<Cell, kTableSize> table, int i) {
    for (int j = 1; j <= kChannelCount; ++j) {
        if (HasAdjacencyConflict(table, i, j))
            continue;
        if (CountCoChannelConflicts(table, i, j) == 0)
            return;
    }
}

bool Qualifies(std::span<const Cell, kTableSize> table, int i, int j) {
    for (int k = 1; k < i; ++k) {
        if (table[i].adjacency[k] != 0 && std::abs(j - table[k].channel) < 2)
            return false;
        if (table[i].coChannel[k] != 0 && table[k].channel == j)
            return false;
    }
    return true;
}

bool HasCandidate(std::span<const Cell, kTableSize> table, int i) {
    for (int j = 1; j <= kChannelCount; ++j)
        if (Qualifies(table, i, j))
            return true;
    return false;
}

} // namespace

void AssignChannels(std::span<Cell, kTableSize> table) {
    table[1].channel = 1;
    for (int i = 2; i <= kCellCount; ++i)
        AssignCell(table, i);
}

std::vector<int> UnassignableCells(std::span<const Cell, kTableSize> table) {
    CellTable assigned;
    std::copy(table.begin(), table.end(), assigned.begin());
    AssignChannels(assigned);
    std::vector<int> cells;
    for (int i = 2; i <= kCellCount; ++i)
        if (!HasCandidate(assigned, i))
            cells.push_back(i);
    return cells;
}
