#pragma once
// Tessara's resource numbers.

#include "object/AfxTypes.h"

inline constexpr UINT IDB_CELLMAP = 101; // the cell map picture

// What assistive tools hear of a cell, given its number and the channel it shows.
inline constexpr UINT IDS_CELL_CHANNEL = 1;      // a channel that keeps the rule
inline constexpr UINT IDS_CELL_UNASSIGNABLE = 2; // one that no channel from 1 to 19 keeps
