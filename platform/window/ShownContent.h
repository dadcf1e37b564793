#pragma once
// What a window shows, as assistive tools are told it, in reading order: lines of text, and
// tables of texts under a caption. Places are the window's client coordinates.

#include "object/CRect.h"
#include "object/CString.h"

#include <vector>

struct ShownText {
    CString text;
    CRect rect; // where it is drawn
    friend bool operator==(const ShownText&, const ShownText&) = default;
};

// A line of text when it has no rows; otherwise a table, named by its caption (which may be
// empty), whose rows all have the same number of cells. A table may name its rows and columns
// (one name each, or none).
struct ShownBlock {
    ShownText caption;
    std::vector<std::vector<ShownText>> rows;
    std::vector<CString> rowHeaders;
    std::vector<CString> columnHeaders;

    bool IsTable() const { return !rows.empty(); }
    int RowCount() const { return static_cast<int>(rows.size()); }
    int ColumnCount() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
    friend bool operator==(const ShownBlock&, const ShownBlock&) = default;
};

using ShownContent = std::vector<ShownBlock>;

// Where the keyboard is in what a window shows: a block, and in a table one of its cells.
struct ShownPlace {
    int block = 0;
    int row = 0;
    int column = 0;
    friend bool operator==(const ShownPlace&, const ShownPlace&) = default;
};
