#pragma once
// Where the cell map picture (bitmap 101) puts its hexagons: the size they all share and the
// centre of each, in picture pixels. The picture tool draws from this table; the window blits
// the picture 50 pixels down, so a cell's client position is its centre moved that far.

#include "Cell.h"

#include <array>

inline constexpr int kCellMapWidth = 640;
inline constexpr int kCellMapHeight = 400;

// A flat-topped hexagon: corners kHexHalfWidth left and right of its centre, top and bottom
// edges kHexHalfHeight above and below it, each edge reaching kHexHalfEdge either side.
inline constexpr int kHexHalfWidth = 36;
inline constexpr int kHexHalfHeight = 28;
inline constexpr int kHexHalfEdge = 20;

// Neighbouring columns are one half width plus one half edge apart, so shared edges coincide.
inline constexpr int kColumnPitch = kHexHalfWidth + kHexHalfEdge;
static_assert(kColumnPitch == 56);

struct MapPoint {
    int x;
    int y;
};

// Cell 1 in the middle, 2 to 7 clockwise around it from the upper left, 8 to 19 clockwise
// around those from the left. Columns are 56 apart, rows 56 apart, neighbouring columns shifted
// by 28. Entry 0 is spare.
inline constexpr std::array<MapPoint, kTableSize> kCellCentres = {{
    {0, 0},     {203, 158}, // 1
    {147, 130},             // 2
    {203, 102},             // 3
    {259, 130},             // 4
    {259, 186},             // 5
    {203, 214},             // 6
    {147, 186},             // 7
    {91, 158},              // 8
    {91, 102},              // 9
    {147, 74},              // 10
    {203, 46},              // 11
    {259, 74},              // 12
    {315, 102},             // 13
    {315, 158},             // 14
    {315, 214},             // 15
    {259, 242},             // 16
    {203, 270},             // 17
    {147, 242},             // 18
    {91, 214},              // 19
}};
