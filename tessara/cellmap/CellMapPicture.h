#pragma once
// The cell map picture in memory: white, black outlines of the hexagons and their numbers. It
// knows nothing of files; BmpFile writes it out.
//
// At scale 2 it is the same picture for screens of twice the pixel density, drawn from the same
// table: every length doubled, lines two pixels wide with half-pixel steps, and the digits
// enlarged with Scale2x, which keeps their two-pixel strokes and rounds their diagonals.

#include "CellMapGeometry.h"
#include "DigitGlyphs.h"

#include <cstdint>
#include <vector>

class CellMapPicture {
public:
    explicit CellMapPicture(int scale = 1); // white, kCellMapWidth by kCellMapHeight times scale

    void DrawCell(int cell); // the hexagon of cell 1 to 19 and its number at its centre

    int Width() const { return kCellMapWidth * m_scale; }
    int Height() const { return kCellMapHeight * m_scale; }
    bool IsBlack(int x, int y) const { return m_black[Index(x, y)]; }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(Width()) +
               static_cast<std::size_t>(x);
    }
    void SetBlack(int x, int y);
    void DrawLine(MapPoint from, MapPoint to);
    void DrawNumber(int number, MapPoint centre);
    void DrawGlyph(const Glyph& glyph, MapPoint topLeft);

    int m_scale;
    std::vector<bool> m_black;
};
