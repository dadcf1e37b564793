#pragma once

#include <array>
#include <cstdint>

// One hexagonal cell of the cluster: its channel, its two relations to the other cells and where
// its channel is written. Cells are numbered 1 to kCellCount; entry 0 of each row is spare.

inline constexpr int kCellCount = 19;
inline constexpr int kTableSize = kCellCount + 1; // record 0 is spare

// Entry k (1 to 19) of a relation row is nonzero when the relation holds with cell k.
using RelationRow = std::uint8_t[kTableSize];

struct CellPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

struct Cell {
    std::int32_t channel = 0;   // 0 after reading, channels count from 1
    RelationRow adjacency = {}; // adjacent cells
    RelationRow coChannel = {}; // cells that must not share this cell's channel
    CellPoint home;             // top-left corner of the channel text, client pixels
};

// Record k is cell k; record 0 is never read or written.
using CellTable = std::array<Cell, kTableSize>;
