#pragma once
// The images of a Windows icon file (.ico), decoded as the icon format defines them: each
// image's colour bits with its transparency mask applied, at any colour depth. Qt's own reader
// leaves the mask off 24-bit images, which turns their transparent corners black.

#include <QByteArray>
#include <QImage>

#include <vector>

struct IcoImage {
    int bitCount; // colour depth: 1, 4, 8, 24 or 32 (32 for a PNG image)
    QImage image; // ARGB32
};

// The icon's images in directory order; those that cannot be decoded are left out, so a file
// that is no icon gives none.
std::vector<IcoImage> ReadIcoImages(const QByteArray& file);
