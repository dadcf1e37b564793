#pragma once
// The state of one command as the update pass asks for it: enabled and checked. The layer
// applies the answer to every presentation of the command (menu item, toolbar button).

#include "AfxTypes.h"

class CCmdUI {
public:
    explicit CCmdUI(UINT id) : m_nID(id) {}

    void Enable(BOOL on = TRUE) {
        m_enabled = on != FALSE;
        m_answered = true;
    }
    void SetCheck(int check = 1) { m_checked = check != 0; }

    UINT m_nID;
    bool enabled() const { return m_enabled; }
    bool checked() const { return m_checked; }
    bool answered() const { return m_answered; } // whether a handler set the enabled state

private:
    bool m_enabled = false;
    bool m_checked = false;
    bool m_answered = false;
};
