// tessara-cellmap FILE.bmp [SCALE]: draws the cell map picture, Tessara's bitmap 101, into
// FILE.bmp; with SCALE 2, its copy for screens of twice the pixel density.

#include "BmpFile.h"
#include "CellMapPicture.h"
#include "object/OutsideText.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    const std::string scale = argc == 3 ? argv[2] : "1";
    if (argc < 2 || argc > 3 || (scale != "1" && scale != "2")) {
        std::fprintf(stderr, "usage: tessara-cellmap FILE.bmp [1|2]\n");
        return 2;
    }
    CellMapPicture picture(scale == "2" ? 2 : 1);
    for (int cell = 1; cell <= kCellCount; ++cell)
        picture.DrawCell(cell);
    if (!WriteBmp24(picture, argv[1])) {
        AfxWriteErrorLine(std::string("tessara-cellmap: cannot write ") + argv[1]);
        return 1;
    }
    return 0;
}
