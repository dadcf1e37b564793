#pragma once
// Tessara's resource numbers.

#include "object/AfxTypes.h"

inline constexpr UINT IDB_CELLMAP = 101; // the cell map picture
