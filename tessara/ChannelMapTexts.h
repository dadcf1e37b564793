#pragma once
// The texts of the channel map window: its numbers and captions, the line that names the cells
// no channel fits, and what assistive tools hear of each cell and of the matrices' rows and
// columns.

#include "object/CString.h"

#include <vector>

// All in the user's language.
CString AdjacencyCaption();                               // "Adjacency matrix"
CString CoChannelCaption();                               // "Co-Channel matrix"
CString Number(int value);                                // "%d"
CString CellHeader(int cell);                             // "Cell 3", a matrix's row or column
CString UnassignableText(const std::vector<int>& cells);  // "No channel from 1 to 19 fits ..."
CString CellText(int cell, int channel, bool assignable); // "Cell 3: channel 5"
