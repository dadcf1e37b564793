// The resources the dialog tests see: Mavrix's dialogs, and for the About box's icon a picture
// that Qt itself carries.

#include "MavrixDialogs.h"
#include "resource/Resources.h"

namespace {
constexpr IconResource icons[] = {
    {128, ":/qt-project.org/styles/commonstyle/images/standardbutton-ok-32.png"},
};
} // namespace

const ResourceScript afxResourceScript = [] {
    ResourceScript script;
    script.dialogs = mavrixDialogs;
    script.icons = icons;
    return script;
}();
