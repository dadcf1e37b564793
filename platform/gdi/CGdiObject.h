#pragma once
// Drawing tools that a device context can select: fonts and bitmaps.

#include "object/AfxTypes.h"
#include "object/CObject.h"

using COLORREF = DWORD;
constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue) {
    return static_cast<COLORREF>(red | green << 8 | blue << 16);
}

class CGdiObject : public CObject {
    DECLARE_DYNAMIC(CGdiObject)
};
