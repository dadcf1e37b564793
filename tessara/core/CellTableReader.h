#pragma once

#include "Cell.h"
#include "CellFileProblem.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Fills the cell table from the three cell files: the lower triangles of the adjacency and
// co-channel matrices, row by row, and one home point per cell. Each relation entry keeps the low
// 8 bits of its integer and is mirrored across the diagonal; integers beyond those needed are
// ignored. What cannot be read is reported, one problem per file, and left 0.

inline constexpr const char* kAdjacencyFileName = "tessaraAdj.in";
inline constexpr const char* kCoChannelFileName = "tessaraCoc.in";
inline constexpr const char* kHomeFileName = "tessaraHome.in";

// The contents of the three cell files.
struct CellFileTexts {
    std::string_view adjacency;
    std::string_view coChannel;
    std::string_view home;
};

// Reads the three files from the current directory into cells 1 to 19; record 0 is untouched.
// Each file is read as a stream, no further than its last integer needed, so a pipe whose writer
// keeps it open or a device that never ends serves as well as a plain file.
// Returns the problems in file order, at most one a file; empty when every file held what is
// needed.
std::vector<CellFileProblem> ReadCellTable(std::span<Cell, kTableSize> table);

// The same from texts in memory, named as the files would be.
std::vector<CellFileProblem> ReadCellTableFrom(std::span<Cell, kTableSize> table,
                                               const CellFileTexts& texts);
