#include "object/CCmdTarget.h"

#include <utility>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {
UINT currentCommandId = 0;
}

UINT CCmdTarget::GetCurrentCommandId() {
    return currentCommandId;
}

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP map{nullptr, {}};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message, int code, UINT id) const {
    for (const AFX_MSGMAP* map = GetMessageMap(); map;
         map = map->baseMap ? map->baseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY& entry : map->entries) {
            if (entry.message != message)
                continue;
            if (message != WM_COMMAND)
                return &entry;
            if (entry.code == code && entry.firstId <= id && id <= entry.lastId)
                return &entry;
        }
    }
    return nullptr;
}

bool CCmdTarget::DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                       LRESULT& result) {
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, 0, 0);
    if (!entry)
        return false;
    result = entry->invoke(*this, 0, wParam, lParam);
    return true;
}

BOOL CCmdTarget::OnCmdMsg(UINT id) {
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_COMMAND, CN_COMMAND, id);
    if (!entry)
        return FALSE;
    const UINT outerId = std::exchange(currentCommandId, id);
    const LRESULT handled = entry->invoke(*this, id, 0, 0);
    currentCommandId = outerId;
    return handled != 0;
}

BOOL CCmdTarget::OnUpdateCmdUI(CCmdUI* cmdUI) {
    if (const AFX_MSGMAP_ENTRY* update =
            FindMessageEntry(WM_COMMAND, CN_UPDATE_COMMAND_UI, cmdUI->m_nID)) {
        update->invoke(*this, cmdUI->m_nID, 0, reinterpret_cast<LPARAM>(cmdUI));
        if (cmdUI->answered())
            return TRUE;
    }
    // A command with a handler and no update handler of its own is simply enabled.
    if (FindMessageEntry(WM_COMMAND, CN_COMMAND, cmdUI->m_nID)) {
        cmdUI->Enable(TRUE);
        return TRUE;
    }
    return FALSE;
}
