#include "CellMapPicture.h"

#include "DigitGlyphs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

CellMapPicture::CellMapPicture()
    : m_black(static_cast<std::size_t>(kCellMapWidth) * kCellMapHeight, false) {}

void CellMapPicture::SetBlack(int x, int y) {
    if (x >= 0 && x < kCellMapWidth && y >= 0 && y < kCellMapHeight)
        m_black[Index(x, y)] = true;
}

// Always drawn from the upper end, so an edge shared by two hexagons gets the same pixels
// from both.
void CellMapPicture::DrawLine(MapPoint from, MapPoint to) {
    if (std::make_pair(to.y, to.x) < std::make_pair(from.y, from.x))
        std::swap(from, to);
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    const int steps = std::max(std::abs(dx), dy);
    for (int step = 0; step <= steps; ++step) {
        const double t = steps == 0 ? 0.0 : static_cast<double>(step) / steps;
        SetBlack(from.x + static_cast<int>(std::lround(t * dx)),
                 from.y + static_cast<int>(std::lround(t * dy)));
    }
}

void CellMapPicture::DrawNumber(int number, MapPoint centre) {
    const std::string digits = std::to_string(number);
    const int count = static_cast<int>(digits.size());
    const int width = count * kGlyphWidth + (count - 1) * kGlyphGap;
    const int left = centre.x - width / 2;
    const int top = centre.y - kGlyphHeight / 2;
    for (int d = 0; d < count; ++d) {
        const Glyph& glyph = kDigitGlyphs[static_cast<std::size_t>(digits[d] - '0')];
        const int glyphLeft = left + d * (kGlyphWidth + kGlyphGap);
        for (int row = 0; row < kGlyphHeight; ++row)
            for (int column = 0; column < kGlyphWidth; ++column)
                if (glyph[static_cast<std::size_t>(row)] >> (kGlyphWidth - 1 - column) & 1)
                    SetBlack(glyphLeft + column, top + row);
    }
}

void CellMapPicture::DrawCell(int cell) {
    const MapPoint c = kCellCentres[static_cast<std::size_t>(cell)];
    const MapPoint corners[] = {
        {c.x - kHexHalfWidth, c.y},
        {c.x - kHexHalfEdge, c.y - kHexHalfHeight},
        {c.x + kHexHalfEdge, c.y - kHexHalfHeight},
        {c.x + kHexHalfWidth, c.y},
        {c.x + kHexHalfEdge, c.y + kHexHalfHeight},
        {c.x - kHexHalfEdge, c.y + kHexHalfHeight},
    };
    for (std::size_t i = 0; i < std::size(corners); ++i)
        DrawLine(corners[i], corners[(i + 1) % std::size(corners)]);
    DrawNumber(cell, c);
}
