// Tessara's resource script: the cell map picture, drawn at build time by tessara-cellmap, the
// program's name, what assistive tools hear of a cell and the icon of its window (the one
// installed into the icon theme), compiled in through Qt's resource system.

#include "TessaraResourceIds.h"
#include "resource/ResourceText.h"
#include "resource/Resources.h"

namespace {

const BitmapResource bitmaps[] = {
    {IDB_CELLMAP, ":/tessara/cellmap.bmp"},
};

const StringResource strings[] = {
    {AFX_IDS_APP_TITLE, "Tessara"},
    {IDS_CELL_CHANNEL, RC_TEXT("String", "Cell %1: channel %2")},
    {IDS_CELL_UNASSIGNABLE,
     RC_TEXT("String", "Cell %1: no channel from 1 to 19 fits, shown as %2")},
};

const IconResource icons[] = {
    {AFX_IDI_STD_FRAME, ":/tessara/tessara-128.png"},
};

} // namespace

// Tables it does not name stay empty.
const ResourceScript afxResourceScript = [] {
    ResourceScript script;
    script.version = "1.0.0.1";
    script.strings = strings;
    script.bitmaps = bitmaps;
    script.icons = icons;
    return script;
}();
