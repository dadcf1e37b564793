#pragma once
// A top-level window with a caption and a client area (a Qt main window). Its object deletes
// itself once its window is destroyed.

#include "object/AfxRes.h"
#include "window/CWnd.h"

#include <vector>

class CControlBar;
class CDocument;
class CView;
class FrameCommands;
class FrameWidget;
class QAction;
struct CCreateContext;

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)

public:
    static const CRect rectDefault; // let the layer choose the size

    CFrameWnd() = default;

    // Makes the window, hidden; rect is its outer rectangle on the screen. Sends WM_CREATE;
    // false when PreCreateWindow or OnCreate refuses, and then there is no window.
    BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style = WS_OVERLAPPEDWINDOW,
                const CRect& rect = rectDefault, CWnd* parent = nullptr, LPCTSTR menuName = nullptr,
                DWORD exStyle = 0, void* context = nullptr);

    // Makes the window from resource id: the title is the first field of string id, and the
    // menu, accelerators and icon numbered id are loaded. context names the view to make in
    // it and the view's document. False as for Create.
    virtual BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* parent = nullptr, CCreateContext* context = nullptr);

    QWidget* GetClientWidget() const override;

    CView* GetActiveView() const { return m_pViewActive; } // null when there is none
    void SetActiveView(CView* view);
    CDocument* GetActiveDocument() const; // the active view's document, or null
    // The caption: the title, then " - " and the document's title with FWS_ADDTOTITLE.
    virtual void OnUpdateFrameTitle(BOOL addToTitle);
    // Makes view the active one, gives it its first update, and shows the frame if asked.
    void InitialUpdateFrame(CDocument* document, BOOL makeVisible);

    void EnableDocking(DWORD dockStyle); // CBRS_ALIGN_* sides where bars may dock
    // Docks bar on the side its style names; no dock bar number or rectangle is needed.
    void DockControlBar(CControlBar* bar, UINT dockBarId = 0, const CRect* rect = nullptr);
    void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay = FALSE);
    CControlBar* GetControlBar(UINT id) const; // by child-window number; null when none

    // Commands go to the active view (then its document and template), the frame, the app.
    BOOL OnCmdMsg(UINT id) override;
    BOOL OnUpdateCmdUI(CCmdUI* cmdUI) override;

    // For the layer.
    QAction* GetCommandAction(UINT id); // the one action of command id in this frame
    void AddControlBar(CControlBar* bar);
    void RemoveControlBar(CControlBar* bar);
    void OnUpdateControlBars();
    void OnIdleUpdateCmdUI(); // the update pass over menus, toolbar and status bar, now

protected:
    DECLARE_MESSAGE_MAP()
    int OnCreate(LPCREATESTRUCT createStruct);
    void PostNcDestroy() override { delete this; }
    virtual BOOL OnCreateClient(LPCREATESTRUCT createStruct, CCreateContext* context);
    CView* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST);

    BOOL OnBarCheck(UINT id);
    void OnUpdateControlBarMenu(CCmdUI* cmdUI);
    void OnUpdateKeyIndicator(CCmdUI* cmdUI);

    FrameWidget* frameWidget() const; // null before Create

    UINT m_nIDResource = 0; // what LoadFrame loaded the frame from
    CString m_strTitle;     // the title part of the caption

private:
    void LoadFrameResources();
    FrameCommands& commands();

    CView* m_pViewActive = nullptr;
    bool m_bAddToTitle = false;
    DWORD m_dwDockStyle = 0;             // sides where bars may dock
    FrameCommands* m_commands = nullptr; // belongs to the window
    std::vector<CControlBar*> m_listControlBars;
};
