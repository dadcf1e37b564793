#pragma once
// A toolbar: buttons for commands, made from a toolbar resource and the bitmap of the same
// number. A button is the frame's action for its command, so it is enabled, disabled and
// checked with the menu item; its tooltip and its status-bar prompt come from the command's
// string. With a gripper the user can drag it off to float, and dock it on the sides that
// EnableDocking allows.

#include "object/AfxRes.h"
#include "window/CControlBar.h"

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)

public:
    CToolBar() = default;

    // Makes the empty bar along the side its style names (CBRS_TOP, ...). Buttons are flat.
    BOOL CreateEx(CWnd* parent, DWORD controlStyle = TBSTYLE_FLAT,
                  DWORD style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP,
                  const CRect& borders = CRect(0, 0, 0, 0), UINT id = AFX_IDW_TOOLBAR);
    // Adds the buttons of toolbar resource id; false when it or its bitmap is missing.
    BOOL LoadToolBar(UINT resourceId);

    int GetCount() const;            // buttons and separators
    UINT GetItemID(int index) const; // ID_SEPARATOR for a separator

protected:
    void OnDockStyleChanged() override;
};
