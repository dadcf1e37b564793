#pragma once
// A bar along an edge of a frame, such as the toolbar or the status bar. It has a child-window
// number by which the frame finds it (View Toolbar and View Status Bar toggle the bar whose
// number is their command) and, once docking is enabled, the sides it may dock on.

#include "window/CWnd.h"

class CFrameWnd;

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)

public:
    ~CControlBar() override; // leaves its frame's list of bars

    UINT GetDlgCtrlID() const { return m_nID; }
    DWORD GetBarStyle() const { return m_dwStyle; }
    void EnableDocking(DWORD dockStyle); // CBRS_ALIGN_* sides it may dock on, or 0 for none
    DWORD GetDockStyle() const { return m_dwDockStyle; }

    // Refreshes what the bar shows from the frame's commands, in the update pass.
    virtual void UpdateFromFrame(CFrameWnd& frame);

protected:
    CControlBar() = default;
    // Binds widget, which the bar's subclass made, as the bar numbered id in parent.
    BOOL AttachToFrame(CWnd* parent, QWidget* widget, DWORD style, UINT id);
    virtual void OnDockStyleChanged() {}

private:
    CFrameWnd* m_pFrame = nullptr;
    UINT m_nID = 0;
    DWORD m_dwStyle = 0;
    DWORD m_dwDockStyle = 0;
};
