#pragma once
// Icons drawn pixel by pixel, such as toolbar buttons: on a high-DPI screen each pixel becomes a
// square block of whole device pixels (nearest pixel, no smoothing), and at a fractional scale
// the icon is drawn from the copy at the next larger whole factor.

#include <QIcon>

class QImage;

QIcon PixelArtIcon(const QImage& image); // image at its size on a screen of scale 1
