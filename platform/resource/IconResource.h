#pragma once
// Icons by number. An icon is a Windows icon file in Qt's resource system, holding one or more
// images of several sizes and colour depths; Qt picks the image that fits.

#include "object/AfxTypes.h"

struct IconResource {
    UINT id;
    const char* path; // e.g. ":/mavrix/res/Mavrix.ico"
};

const char* AfxFindIconPath(UINT id); // null when the program has no such icon
