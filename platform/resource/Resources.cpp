/*
 * Finds strings and bitmap paths by number, trying the layer's strings after the program's.
 */
#include "resource/Resources.h"

const char* AfxFindString(UINT id) {
    for (const StringResource& entry : afxResourceScript.strings) {
        if (entry.id == id)
            return entry.text;
    }
    return AfxFindLayerString(id);
}

// An empty text counts as found; the fallback is for numbers that neither table has.
CString AfxLoadString(UINT id, const CString& fallback) {
    const char* text = AfxFindString(id);
    return text ? CString(text) : fallback;
}

const char* AfxFindBitmapPath(UINT id) {
    for (const BitmapResource& entry : afxResourceScript.bitmaps) {
        if (entry.id == id)
            return entry.path;
    }
    return nullptr;
}
