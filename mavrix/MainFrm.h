#pragma once
// Mavrix's main window: the view in the middle, a dockable toolbar at the top and a status bar
// with the lock-key indicators at the bottom.

#include "window/CFrameWnd.h"
#include "window/CStatusBar.h"
#include "window/CToolBar.h"

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)

public:
    ~CMainFrame() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

    // For tests: the bars.
    CStatusBar& StatusBar() { return m_wndStatusBar; }
    CToolBar& ToolBar() { return m_wndToolBar; }

protected:
    CMainFrame();
    DECLARE_MESSAGE_MAP()
    int OnCreate(LPCREATESTRUCT lpCreateStruct);

    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
};
