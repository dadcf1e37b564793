#pragma once
// Resources by number. Each program defines afxResourceScript, its resource script written as
// data tables; the layer loads strings, bitmaps, menus and the rest from it by number. Pictures
// live in Qt's resource system and are named here by their ":/..." path.

#include "object/AfxTypes.h"
#include "object/CString.h"
#include "resource/AcceleratorResource.h"
#include "resource/DialogTemplate.h"
#include "resource/IconResource.h"
#include "resource/MenuResource.h"
#include "resource/ToolBarResource.h"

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
    std::span<const DialogTemplate> dialogs;
    std::span<const MenuResource> menus;
    std::span<const AcceleratorResource> accelerators;
    std::span<const ToolBarResource> toolbars;
    std::span<const IconResource> icons;
};

extern const ResourceScript afxResourceScript; // defined by each program

const char* AfxFindString(UINT id);      // the program's text, else the layer's; null when neither
const char* AfxFindLayerString(UINT id); // the layer's own text, or null
CString AfxLoadString(UINT id, const CString& fallback = {});
const char* AfxFindBitmapPath(UINT id); // null when there is no such bitmap
