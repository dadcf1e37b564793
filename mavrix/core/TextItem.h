#pragma once

#include <string>

// One text to draw: its top-left reference point in logical units (y grows downwards).
struct TextItem {
    int x;
    int y;
    std::string text;

    bool operator==(const TextItem&) const = default;
};
