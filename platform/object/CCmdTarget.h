#pragma once
// An object that receives commands through its message map. Routing is one virtual pair:
// OnCmdMsg runs a command, OnUpdateCmdUI tells whether it is enabled and checked. Targets that
// pass commands on (frame, view, document) override both to try the others in order.

#include "object/CCmdUI.h"
#include "object/CObject.h"
#include "object/MessageMap.h"

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)

public:
    // Runs the handler of command id; false when nobody along this target's route has one.
    virtual BOOL OnCmdMsg(UINT id);
    // Fills in the state of cmdUI's command; false when nobody along the route serves it.
    virtual BOOL OnUpdateCmdUI(CCmdUI* cmdUI);
    // The command whose handler runs now (the innermost one), or 0; for a handler that serves
    // several commands.
    static UINT GetCurrentCommandId();

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // The first entry for message (and, for WM_COMMAND, code and id) in this class's map chain.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message, int code, UINT id) const;
    // Runs the entry for a window message, if the map has one; reports whether it did.
    bool DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
};
