#pragma once

#include "Cell.h"
#include "CellFileProblem.h"
#include "Deadline.h"

#include <chrono>
#include <cstdint>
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

// How long and how far reading may go, so that start-up always ends: whatever a file is, the
// three together wait no longer than `time` for data, and no file is read past `bytes`. A file
// cut short by either is reported and read as far as it got, like any short file.
struct CellReadLimits {
    std::chrono::milliseconds time{5000};          // waiting for pipes and devices, in all
    std::uint64_t bytes = std::uint64_t{64} << 20; // read from each file
    Deadline::Clock clock = std::chrono::steady_clock::now;
};

// Reads the three files from the current directory into cells 1 to 19; record 0 is untouched.
// Each file is read as a stream, no further than its last integer needed, so a pipe whose writer
// keeps it open or a device that never ends serves as well as a plain file.
// Returns the problems in file order, at most one a file (Describe words each as
// "name:line: problem"); empty when every file held what is needed.
std::vector<CellFileProblem> ReadCellTable(std::span<Cell, kTableSize> table,
                                           const CellReadLimits& limits = {});

// The same from texts in memory, named as the files would be; only the byte limit applies.
std::vector<CellFileProblem> ReadCellTableFrom(std::span<Cell, kTableSize> table,
                                               const CellFileTexts& texts,
                                               const CellReadLimits& limits = {});
