// Tessara's resource script. Its one resource is the cell map picture, drawn at build time by
// tessara-cellmap and compiled in through Qt's resource system.

#include "TessaraResourceIds.h"
#include "resource/Resources.h"

namespace {

const BitmapResource bitmaps[] = {
    {IDB_CELLMAP, ":/tessara/cellmap.bmp"},
};

} // namespace

// Tables it does not name stay empty.
const ResourceScript afxResourceScript = [] {
    ResourceScript script;
    script.version = "1.0.0.1";
    script.bitmaps = bitmaps;
    return script;
}();
