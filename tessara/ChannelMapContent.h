#pragma once
// What assistive tools are told the channel map window shows, in reading order: each cell with
// its channel, the adjacency and co-channel matrices as tables laid out as drawn (a line per
// entry, a column per cell), and the line naming the cells that no channel fits.

#include "Cell.h"
#include "window/ShownContent.h"

#include <span>
#include <vector>

class CDC;

// cells as the last paint assigned them; dc measures the texts in the font they are drawn in.
ShownContent DescribeChannelMap(std::span<const Cell, kTableSize> cells,
                                const std::vector<int>& unassignable, const CDC& dc);
