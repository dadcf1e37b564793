// Lookups by number in the program's menu, accelerator, toolbar and icon tables.

#include "resource/Resources.h"

namespace {

// Searches in table order, so the first of two equal ids wins. The result points into the
// program's own table, not to a copy.
template <typename Resource> const Resource* FindById(std::span<const Resource> table, UINT id) {
    for (const Resource& resource : table) {
        if (resource.id == id)
            return &resource;
    }
    return nullptr;
}

} // namespace

const MenuResource* AfxFindMenu(UINT id) {
    return FindById(afxResourceScript.menus, id);
}

const AcceleratorResource* AfxFindAccelerators(UINT id) {
    return FindById(afxResourceScript.accelerators, id);
}

const ToolBarResource* AfxFindToolBar(UINT id) {
    return FindById(afxResourceScript.toolbars, id);
}

// Passes on the path alone; an unknown number stays null instead of being dereferenced.
const char* AfxFindIconPath(UINT id) {
    const IconResource* icon = FindById(afxResourceScript.icons, id);
    return icon ? icon->path : nullptr;
}
