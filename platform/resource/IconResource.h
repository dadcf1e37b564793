#pragma once
// Icons by number. An icon is a Windows icon file in Qt's resource system, holding one or more
// images of several sizes and colour depths; Qt picks the image that fits.

#include "object/AfxTypes.h"

// The icon of frame windows that have none of their own under their resource number.
inline constexpr UINT AFX_IDI_STD_FRAME = 31233;

struct IconResource {
    UINT id;
    const char* path; // e.g. ":/mavrix/res/Mavrix.ico"
};

const char* AfxFindIconPath(UINT id); // null when the program has no such icon
