/*
 * Assembles a whole bitmap file in memory, headers first and then the rows, and writes it in one
 * go. The headers and the row loop both take their row length from RowBytes, so the sizes stated
 * up front match the bytes that follow.
 */
#include "BmpFile.h"

#include "CellMapPicture.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPixelsPerMetre = 3780; // 96 dots per inch

// Low byte first, as the format wants, whatever the byte order of the build machine.
void Put16(std::vector<char>& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

void Put32(std::vector<char>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>(value >> shift & 0xFF));
}

// Rows are padded to a multiple of four bytes: 5 pixels need 15 bytes and take 16, while 640 need
// 1920 and take no padding.
std::uint32_t RowBytes(int width) {
    return (static_cast<std::uint32_t>(width) * 3 + 3) / 4 * 4;
}

void PutHeaders(std::vector<char>& out, int width, int height) {
    const std::uint32_t pixelBytes = RowBytes(width) * static_cast<std::uint32_t>(height);
    out.push_back('B');
    out.push_back('M');
    Put32(out, kFileHeaderSize + kInfoHeaderSize + pixelBytes);
    Put32(out, 0); // reserved
    // Offset of the first pixel, 14 + 40 = 54, as no colour table comes between.
    Put32(out, kFileHeaderSize + kInfoHeaderSize);
    Put32(out, kInfoHeaderSize);
    Put32(out, static_cast<std::uint32_t>(width));
    Put32(out, static_cast<std::uint32_t>(height)); // positive: bottom-up
    Put16(out, 1);                                  // planes
    Put16(out, 24);                                 // bits per pixel
    Put32(out, 0);                                  // no compression
    Put32(out, pixelBytes);
    Put32(out, kPixelsPerMetre);
    Put32(out, kPixelsPerMetre);
    Put32(out, 0); // no colour table
    Put32(out, 0);
}

} // namespace

bool WriteBmp24(const CellMapPicture& picture, const std::string& path) {
    std::vector<char> bytes;
    PutHeaders(bytes, picture.Width(), picture.Height());
    const std::uint32_t padding = RowBytes(picture.Width()) - 3 * picture.Width();
    for (int y = picture.Height() - 1; y >= 0; --y) {
        // All three colour bytes are equal, so their order does not matter.
        for (int x = 0; x < picture.Width(); ++x)
            bytes.insert(bytes.end(), 3, picture.IsBlack(x, y) ? '\0' : '\xFF');
        bytes.insert(bytes.end(), padding, '\0');
    }
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing brings out a late write error before the result is taken; a file that did not open
    // also gives false here.
    return static_cast<bool>(file.flush());
}
