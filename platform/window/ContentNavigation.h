#pragma once
// How the keyboard moves through what a window shows, as in a document of lines and tables:
// Up and Down go line by line and row by row, from one block into the next; Left and Right,
// Home and End stay within a table's row; Tab and Shift+Tab go to the next or previous block,
// round from the last to the first; Ctrl+Home and Ctrl+End to the first and last block.

#include "window/ShownContent.h"

enum class ContentMove {
    Up,
    Down,
    Left,
    Right,
    RowStart,
    RowEnd,
    NextBlock,
    PreviousBlock,
    First,
    Last
};

// PLACE after MOVE; a place in no content stays the first.
ShownPlace Moved(const ShownContent& content, ShownPlace place, ContentMove move);

// The nearest place that CONTENT has, for a place kept while the content changed.
ShownPlace Clamped(const ShownContent& content, ShownPlace place);

// Whether CONTENT has PLACE: a block, and in a table a cell of it.
bool Holds(const ShownContent& content, const ShownPlace& place);
