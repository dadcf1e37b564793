#pragma once
// The cell map picture in memory: white, black outlines of the hexagons and their numbers. It
// knows nothing of files; BmpFile writes it out.

#include "CellMapGeometry.h"

#include <cstdint>
#include <vector>

class CellMapPicture {
public:
    CellMapPicture(); // white, kCellMapWidth by kCellMapHeight

    void DrawCell(int cell); // the hexagon of cell 1 to 19 and its number at its centre

    int Width() const { return kCellMapWidth; }
    int Height() const { return kCellMapHeight; }
    bool IsBlack(int x, int y) const { return m_black[Index(x, y)]; }

private:
    static std::size_t Index(int x, int y) {
        return static_cast<std::size_t>(y) * kCellMapWidth + static_cast<std::size_t>(x);
    }
    void SetBlack(int x, int y);
    void DrawLine(MapPoint from, MapPoint to);
    void DrawNumber(int number, MapPoint centre);

    std::vector<bool> m_black;
};
