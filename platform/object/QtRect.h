#pragma once
// Internal: the layer's rectangles as Qt's, which hold their last row and column.

#include "object/CRect.h"

#include <QRect>

inline QRect ToQRect(const CRect& rect) {
    return QRect(static_cast<int>(rect.left), static_cast<int>(rect.top),
                 static_cast<int>(rect.Width()), static_cast<int>(rect.Height()));
}
