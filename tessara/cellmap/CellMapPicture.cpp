/*
 * Rasterises hexagons and cell numbers into one flag per pixel. DrawCell looks up a centre, draws
 * the six edges with DrawLine and hands the number to DrawNumber, which places a glyph per digit.
 * Coordinates stay unscaled down to DrawLine and DrawGlyph, which multiply by m_scale and set
 * pixels through SetBlack. Drawing only ever adds black, so the order of the cells does not change
 * the picture.
 */
#include "CellMapPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

// Scale2x: each pixel becomes four, and a corner of the four takes the colour of the two
// neighbours beside it when those agree and the other two do not.
std::vector<bool> Scale2x(const Glyph& glyph) {
    // Pixels beyond the glyph count as white, so those on its border have neighbours to compare
    // too. Column 0 is shifted down by 4, the leftmost bit.
    const auto at = [&](int x, int y) {
        return x >= 0 && x < kGlyphWidth && y >= 0 && y < kGlyphHeight &&
               (glyph[static_cast<std::size_t>(y)] >> (kGlyphWidth - 1 - x) & 1);
    };
    std::vector<bool> big(4 * kGlyphWidth * kGlyphHeight);
    const auto set = [&](int x, int y, bool black) {
        big[static_cast<std::size_t>(y * 2 * kGlyphWidth + x)] = black;
    };
    for (int y = 0; y < kGlyphHeight; ++y) {
        for (int x = 0; x < kGlyphWidth; ++x) {
            // The top left pixel of digit 0 is white with black to its right and below, and white
            // above and to its left. Its lower right quarter therefore turns black, which fills
            // the step in the diagonal.
            const bool p = at(x, y), up = at(x, y - 1), left = at(x - 1, y);
            const bool right = at(x + 1, y), down = at(x, y + 1);
            set(2 * x, 2 * y, left == up && left != down && up != right ? up : p);
            set(2 * x + 1, 2 * y, up == right && up != left && right != down ? right : p);
            set(2 * x, 2 * y + 1, down == left && down != right && left != up ? left : p);
            set(2 * x + 1, 2 * y + 1, right == down && right != up && down != left ? down : p);
        }
    }
    return big;
}

} // namespace

// Width() and Height() read m_scale, so it must stay declared before m_black.
CellMapPicture::CellMapPicture(int scale)
    : m_scale(scale),
      m_black(static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height()), false) {}

void CellMapPicture::SetBlack(int x, int y) {
    // Without the check on x, a pixel past the right edge would land at the start of the next row.
    if (x >= 0 && x < Width() && y >= 0 && y < Height())
        m_black[Index(x, y)] = true;
}

// Always drawn from the upper end, so an edge shared by two hexagons gets the same pixels
// from both. At a larger scale the line is as many pixels wide, across its direction.
void CellMapPicture::DrawLine(MapPoint from, MapPoint to) {
    // Ordered by y and then x, so a level line starts at its left end. This also keeps dy from
    // being negative, which is why only dx needs abs below.
    if (std::make_pair(to.y, to.x) < std::make_pair(from.y, from.x))
        std::swap(from, to);
    const int dx = (to.x - from.x) * m_scale;
    const int dy = (to.y - from.y) * m_scale;
    const bool steep = dy >= std::abs(dx);
    // One step per pixel of the longer extent leaves no gaps. The edge from (183, 130) to (167,
    // 158) at scale 1 has dx -16 and dy 28, so it takes 28 steps and is at x 175 halfway.
    const int steps = std::max(std::abs(dx), dy);
    for (int step = 0; step <= steps; ++step) {
        const double t = steps == 0 ? 0.0 : static_cast<double>(step) / steps;
        const int x = from.x * m_scale + static_cast<int>(std::lround(t * dx));
        const int y = from.y * m_scale + static_cast<int>(std::lround(t * dy));
        for (int across = 0; across < m_scale; ++across)
            SetBlack(steep ? x + across : x, steep ? y : y + across);
    }
}

void CellMapPicture::DrawGlyph(const Glyph& glyph, MapPoint topLeft) {
    const int width = kGlyphWidth * m_scale;
    const int height = kGlyphHeight * m_scale;
    std::vector<bool> pixels;
    if (m_scale == 2) {
        pixels = Scale2x(glyph);
    } else {
        // Repeats each glyph pixel m_scale times both ways, which at scale 1 is a plain copy.
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
                pixels.push_back(glyph[static_cast<std::size_t>(row / m_scale)] >>
                                     (kGlyphWidth - 1 - column / m_scale) &
                                 1);
    }
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            if (pixels[static_cast<std::size_t>(row * width + column)])
                SetBlack(topLeft.x * m_scale + column, topLeft.y * m_scale + row);
}

void CellMapPicture::DrawNumber(int number, MapPoint centre) {
    const std::string digits = std::to_string(number);
    const int count = static_cast<int>(digits.size());
    // Number 12 is 2 * 5 + 1 = 11 wide; around x 259 it starts at 254, its second digit at 260.
    const int width = count * kGlyphWidth + (count - 1) * kGlyphGap;
    const int left = centre.x - width / 2;
    const int top = centre.y - kGlyphHeight / 2;
    for (int d = 0; d < count; ++d)
        DrawGlyph(kDigitGlyphs[static_cast<std::size_t>(digits[d] - '0')],
                  {left + d * (kGlyphWidth + kGlyphGap), top});
}

void CellMapPicture::DrawCell(int cell) {
    const MapPoint c = kCellCentres[static_cast<std::size_t>(cell)];
    // Listed in order round the outline, since each corner is joined to the next and the last to
    // the first.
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
