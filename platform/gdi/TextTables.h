#pragma once
// Reads tables out of texts as they were drawn, for assistive tools. Texts whose top-left
// corners lie on one grid, one column step apart along a line or one line step apart down a
// column, form a table; the steps are those that most texts keep from their next neighbour.
// A table's first line is its caption when it holds a single text; a text on no grid is a line
// of its own. Blocks come in the order their first text was drawn, and a text drawn again at
// the same place stands for the one it covers.

#include "window/ShownContent.h"

#include <vector>

ShownContent GroupIntoTables(const std::vector<ShownText>& drawn);
