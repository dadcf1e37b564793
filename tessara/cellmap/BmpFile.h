#pragma once
// Writes a black and white picture as a Windows device-independent bitmap: 24 bits per pixel,
// uncompressed, rows stored bottom-up.

#include <string>

class CellMapPicture;

// False when the file cannot be written.
bool WriteBmp24(const CellMapPicture& picture, const std::string& path);
