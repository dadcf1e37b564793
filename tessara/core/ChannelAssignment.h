#pragma once

#include "Cell.h"

#include <span>
#include <vector>

// Greedy channel assignment: cell 1 gets channel 1, then each cell in number order gets the
// lowest channel from 1 to 19 that is at least 2 away from every lower-numbered adjacent cell and
// differs from every lower-numbered co-channel cell. Only the entries below the diagonal of each
// relation are consulted. A cell with no such channel is left on 20 or 19, as the search
// leaves it, and later cells compare against that number like any other.

inline constexpr int kChannelCount = 19; // candidates are 1 to kChannelCount

// Overwrites the channels of cells 1 to 19; relations, homes and record 0 are only read or
// untouched.
void AssignChannels(std::span<Cell, kTableSize> table);

// The cells, in number order, for which no channel from 1 to 19 keeps the rule, given the
// channels that the assignment gives the cells below them. Does not change the table.
std::vector<int> UnassignableCells(std::span<const Cell, kTableSize> table);
