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
// empty), whose rows all have the same number of cells.
struct ShownBlock {
    ShownText caption;
    std::vector<std::vector<ShownText>> rows;

    bool IsTable() const { return !rows.empty(); }
    friend bool operator==(const ShownBlock&, const ShownBlock&) = default;
};

using ShownContent = std::vector<ShownBlock>;
