#pragma once
// Resources by number. Each program defines afxResourceScript, its resource script written as
// data tables; the layer loads strings, bitmaps, menus and the rest from it by number. Pictures
// live in Qt's resource system and are named here by their ":/..." path.

#include "AfxTypes.h"
#include "CString.h"

#include <span>

inline constexpr UINT AFX_IDS_APP_TITLE = 57344;
inline constexpr UINT AFX_IDS_IDLEMESSAGE = 57345;

struct StringResource {
    UINT id;
    const char* text;
};

struct BitmapResource {
    UINT id;
    const char* path; // in Qt's resource system, e.g. ":/tessara/cellmap.bmp"
};

struct ResourceScript {
    const char* version = "";
    std::span<const StringResource> strings;
    std::span<const BitmapResource> bitmaps;
};

extern const ResourceScript afxResourceScript; // defined by each program

const char* AfxFindString(UINT id); // null when the table has no such string
CString AfxLoadString(UINT id, const CString& fallback = {});
const char* AfxFindBitmapPath(UINT id); // null when there is no such bitmap
