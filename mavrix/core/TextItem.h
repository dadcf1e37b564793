#pragma once

#include <string>

// Marks a text for the translators, who find it under its context as lupdate reads
// QT_TRANSLATE_NOOP; it stays the plain literal, and the window translates it when it draws.
#define CORE_TEXT(context, text) text

// One text to draw: its top-left reference point in logical units (y grows downwards).
struct TextItem {
    int x;
    int y;
    std::string text;

    bool operator==(const TextItem&) const = default;
};
