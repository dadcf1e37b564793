#pragma once
// The state of one command as the update pass asks for it: enabled and checked. The layer
// applies the answer to every presentation of the command (menu item, toolbar button).

#include "object/AfxTypes.h"

#include <string>

class CCmdUI {
public:
    explicit CCmdUI(UINT id) : m_nID(id) {}

    void Enable(BOOL on = TRUE) {
        m_enabled = on != FALSE;
        m_answered = true;
    }
    void SetCheck(int check = 1) {
        m_checked = check != 0;
        m_checkSet = true;
    }
    // Renames the menu item; an empty text takes the item out of its menu.
    void SetText(const char* text) {
        m_text = text ? text : "";
        m_textSet = true;
    }

    // The item's tooltip, such as a recent file's whole path; empty for none.
    void SetToolTip(const char* text) {
        m_toolTip = text ? text : "";
        m_toolTipSet = true;
    }

    UINT m_nID;
    bool enabled() const { return m_enabled; }
    bool checked() const { return m_checked; }
    bool answered() const { return m_answered; } // whether a handler set the enabled state
    bool checkSet() const { return m_checkSet; }
    bool textSet() const { return m_textSet; }
    const std::string& text() const { return m_text; }
    bool toolTipSet() const { return m_toolTipSet; }
    const std::string& toolTip() const { return m_toolTip; }

private:
    bool m_enabled = false;
    bool m_checked = false;
    bool m_answered = false;
    bool m_checkSet = false;
    bool m_textSet = false;
    bool m_toolTipSet = false;
    std::string m_text;
    std::string m_toolTip;
};
