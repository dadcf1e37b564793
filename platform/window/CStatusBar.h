#pragma once
// The status bar: a message pane that shows "Ready" (string 57345) when idle and the prompt of
// the highlighted menu item or of the toolbar button under the mouse, then indicator panes,
// each as wide as its string and showing it while its command is enabled (the lock keys).
// Assistive tools read each pane's text; an indicator pane is also named by its string.

#include "object/AfxRes.h"
#include "window/CControlBar.h"

#include <vector>

class QLabel;

class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)

public:
    CStatusBar() = default;

    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT id = AFX_IDW_STATUS_BAR);
    // The panes from left to right: ID_SEPARATOR for the message pane, else an indicator whose
    // string the table must hold; false when one is missing.
    BOOL SetIndicators(const UINT* ids, int count);

    int GetCount() const { return static_cast<int>(m_panes.size()); }
    UINT GetItemID(int index) const { return m_panes.at(index).id; }
    CString GetPaneText(int index) const; // what the pane shows now

    void UpdateFromFrame(CFrameWnd& frame) override;

private:
    struct Pane {
        UINT id;
        CString text; // an indicator's text when on
        QLabel* label;
    };
    std::vector<Pane> m_panes;
};
