// tessara-cellmap FILE.bmp: draws the cell map picture, Tessara's bitmap 101, into FILE.bmp.

#include "BmpFile.h"
#include "CellMapPicture.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tessara-cellmap FILE.bmp\n");
        return 2;
    }
    CellMapPicture picture;
    for (int cell = 1; cell <= kCellCount; ++cell)
        picture.DrawCell(cell);
    if (!WriteBmp24(picture, argv[1])) {
        std::fprintf(stderr, "tessara-cellmap: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
