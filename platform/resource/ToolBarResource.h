#pragma once
// Toolbars as data, as a resource script's TOOLBAR statement: the button size and the commands
// of the buttons in order, ID_SEPARATOR (0) for a gap. The bitmap of the same number holds one
// image per button, side by side, in the same order; its light gray is the button face.

#include "object/AfxTypes.h"

#include <span>

struct ToolBarResource {
    UINT id;
    int buttonWidth;
    int buttonHeight;
    std::span<const UINT> items;
};

const ToolBarResource* AfxFindToolBar(UINT id); // null when the program has no such toolbar
