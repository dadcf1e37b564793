/*
 * Makes a top-level window around a FrameWidget and routes commands and their states through it.
 * LoadFrame sets the resource number and title before Create, which loads the icon, menu and
 * accelerators and then sends WM_CREATE, where OnCreate builds the view. InitialUpdateFrame then
 * activates a view, refreshes title and commands, and may show the window. The active view, the
 * FrameCommands made on first use and the list of control bars are the shared state: bars enter
 * and leave the list themselves, and menu items find them there by number.
 */
#include "window/CFrameWnd.h"

#include "docview/CCreateContext.h"
#include "docview/CDocument.h"
#include "docview/CView.h"
#include "object/QtText.h"
#include "resource/AcceleratorResource.h"
#include "resource/IconResource.h"
#include "resource/MenuResource.h"
#include "resource/Resources.h"
#include "window/CControlBar.h"
#include "window/CWinThread.h"
#include "window/ClientWidget.h"
#include "window/FrameCommands.h"
#include "window/FrameWidget.h"
#include "window/LockKeys.h"

#include <QIcon>
#include <QToolBar>

#include <algorithm>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_COMMAND_EX_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, &CFrameWnd::OnBarCheck)
ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateControlBarMenu)
ON_UPDATE_COMMAND_UI_RANGE(ID_INDICATOR_CAPS, ID_INDICATOR_SCRL, &CFrameWnd::OnUpdateKeyIndicator)
END_MESSAGE_MAP()

const CRect CFrameWnd::rectDefault{0, 0, 0, 0};

namespace {
constexpr int kDefaultWidth = 800;
constexpr int kDefaultHeight = 600;
} // namespace

BOOL CFrameWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const CRect& rect, CWnd*,
                       LPCTSTR, DWORD exStyle, void* context) {
    CREATESTRUCT cs;
    cs.lpCreateParams = context;
    cs.x = rect.left;
    cs.y = rect.top;
    // rectDefault is all zeros, so such a rect gets 800 by 600; a rect of (100, 50, 740, 530)
    // gives 640 by 480.
    cs.cx = rect == rectDefault ? kDefaultWidth : rect.Width();
    cs.cy = rect == rectDefault ? kDefaultHeight : rect.Height();
    cs.style = style;
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    // An override may still change cs here, so the title, size and style below are read from cs
    // and not from the arguments.
    if (!PreCreateWindow(cs))
        return FALSE;

    auto* window = new FrameWidget(this);
    // Attached first, because LoadFrameResources reaches the window through frameWidget().
    AttachWidget(window);
    window->setWindowTitle(ToQString(cs.lpszName));
    window->resize(cs.cx, cs.cy);
    if (!(rect == rectDefault))
        window->move(cs.x, cs.y); // the outer corner, caption included
    window->SetClientWidget(new ClientWidget(window, nullptr));
    m_bAddToTitle = (cs.style & FWS_ADDTOTITLE) != 0;
    LoadFrameResources();

    if (WindowProc(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        // Destroying the window ends in PostNcDestroy, which deletes this frame, so no member may
        // be touched after it.
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT createStruct) {
    auto* context = static_cast<CCreateContext*>(createStruct->lpCreateParams);
    return OnCreateClient(createStruct, context) ? 0 : -1;
}

FrameWidget* CFrameWnd::frameWidget() const {
    return static_cast<FrameWidget*>(GetSafeWidget());
}

QWidget* CFrameWnd::GetClientWidget() const {
    const FrameWidget* window = frameWidget();
    return window ? window->clientWidget() : nullptr;
}

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context) {
    m_nIDResource = resourceId;
    const std::string documentString = AfxLoadString(resourceId).str();
    // Without a newline find gives npos and the whole string is the title; "Editor", a newline and
    // "Text" give "Editor".
    m_strTitle = documentString.substr(0, documentString.find('\n'));
    return Create(nullptr, m_strTitle, style, rectDefault, parent, nullptr, 0, context);
}

// Before WM_CREATE, so that the bars made in OnCreate share the menu's actions.
// A frame with no icon under its own number shows the program's standard frame icon, if any.
void CFrameWnd::LoadFrameResources() {
    const char* icon = AfxFindIconPath(m_nIDResource);
    if (!icon)
        icon = AfxFindIconPath(AFX_IDI_STD_FRAME);
    if (icon)
        frameWidget()->setWindowIcon(QIcon(QString::fromUtf8(icon)));
    if (m_nIDResource == 0)
        return;
    if (const MenuResource* menu = AfxFindMenu(m_nIDResource))
        commands().LoadMenu(*menu);
    if (const AcceleratorResource* accelerators = AfxFindAccelerators(m_nIDResource))
        commands().LoadAccelerators(*accelerators);
}

FrameCommands& CFrameWnd::commands() {
    // Made on first use, which must come after AttachWidget, since the window is dereferenced
    // here.
    if (!m_commands)
        m_commands = new FrameCommands(*this, *frameWidget());
    return *m_commands;
}

QAction* CFrameWnd::GetCommandAction(UINT id) {
    return commands().Action(id);
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context) {
    // A frame without a view is allowed: only a view class that fails to give a view refuses the
    // window.
    return !context || !context->m_pNewViewClass || CreateView(context) != nullptr;
}

CView* CFrameWnd::CreateView(CCreateContext* context, UINT id) {
    CObject* object = context->m_pNewViewClass->CreateObject();
    auto* view = dynamic_cast<CView*>(object);
    if (!view) {
        delete object;
        return nullptr;
    }
    return view->Create(this, id, context) ? view : nullptr;
}

void CFrameWnd::SetActiveView(CView* view) {
    m_pViewActive = view;
    if (view && view->GetSafeWidget())
        view->GetSafeWidget()->setFocus();
}

CDocument* CFrameWnd::GetActiveDocument() const {
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::OnUpdateFrameTitle(BOOL addToTitle) {
    const CDocument* document = GetActiveDocument();
    // All three must hold: the caller asks, the frame has FWS_ADDTOTITLE, and the active view has
    // a document. Then "Editor" and "notes" give "Editor - notes".
    if (addToTitle && m_bAddToTitle && document)
        SetWindowText(m_strTitle + " - " + document->GetTitle());
    else
        SetWindowText(m_strTitle);
}

void CFrameWnd::InitialUpdateFrame(CDocument* document, BOOL makeVisible) {
    // A view that is already active stays; else the document's first view in this frame is chosen,
    // as its other views may belong to other frames.
    if (!m_pViewActive && document) {
        const auto& views = document->GetViews();
        const auto mine = std::find_if(views.begin(), views.end(), [this](CView* view) {
            return view->GetParentFrame() == this;
        });
        if (mine != views.end())
            SetActiveView(*mine);
    }
    if (m_pViewActive)
        m_pViewActive->OnInitialUpdate();
    OnUpdateFrameTitle(TRUE);
    OnIdleUpdateCmdUI();
    if (makeVisible)
        ShowWindow(SW_SHOW);
}

void CFrameWnd::EnableDocking(DWORD dockStyle) {
    m_dwDockStyle = dockStyle & CBRS_ALIGN_ANY;
}

void CFrameWnd::DockControlBar(CControlBar* bar, UINT, const CRect*) {
    auto* toolBar = bar ? qobject_cast<QToolBar*>(bar->GetSafeWidget()) : nullptr;
    if (!toolBar || !frameWidget())
        return;
    // A bar docks only on the sides that both it and the frame allow.
    bar->EnableDocking(bar->GetDockStyle() & m_dwDockStyle);
    // The side comes from the bar's style, tested in the order bottom, left, right, with top as
    // the rest, so a style naming both left and right docks left.
    const DWORD style = bar->GetBarStyle();
    const Qt::ToolBarArea area = style & CBRS_ALIGN_BOTTOM  ? Qt::BottomToolBarArea
                                 : style & CBRS_ALIGN_LEFT  ? Qt::LeftToolBarArea
                                 : style & CBRS_ALIGN_RIGHT ? Qt::RightToolBarArea
                                                            : Qt::TopToolBarArea;
    // Qt moves a toolbar the window already holds, so the one that CreateEx added does not appear
    // twice.
    frameWidget()->addToolBar(area, toolBar);
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL) {
    if (QWidget* widget = bar ? bar->GetSafeWidget() : nullptr)
        widget->setVisible(show != FALSE);
}

CControlBar* CFrameWnd::GetControlBar(UINT id) const {
    const auto found =
        std::find_if(m_listControlBars.begin(), m_listControlBars.end(),
                     [id](const CControlBar* bar) { return bar->GetDlgCtrlID() == id; });
    return found == m_listControlBars.end() ? nullptr : *found;
}

void CFrameWnd::AddControlBar(CControlBar* bar) {
    m_listControlBars.push_back(bar);
    commands(); // so that idle updates reach the bar
}

void CFrameWnd::RemoveControlBar(CControlBar* bar) {
    std::erase(m_listControlBars, bar);
}

BOOL CFrameWnd::OnBarCheck(UINT id) {
    CControlBar* bar = GetControlBar(id);
    if (!bar || !bar->GetSafeWidget())
        return FALSE;
    // isHidden() tells the bar's own setting even while the frame itself is not shown, which
    // isVisible() would not.
    ShowControlBar(bar, bar->GetSafeWidget()->isHidden());
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* cmdUI) {
    const CControlBar* bar = GetControlBar(cmdUI->m_nID);
    const QWidget* widget = bar ? bar->GetSafeWidget() : nullptr;
    cmdUI->Enable(widget != nullptr);
    cmdUI->SetCheck(widget && !widget->isHidden());
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* cmdUI) {
    // An indicator counts as enabled while its key is on; CStatusBar::UpdateFromFrame shows the
    // pane by that state.
    cmdUI->Enable(AfxIsLockKeyOn(cmdUI->m_nID));
}

void CFrameWnd::OnUpdateControlBars() {
    for (CControlBar* bar : m_listControlBars)
        bar->UpdateFromFrame(*this);
}

void CFrameWnd::OnIdleUpdateCmdUI() {
    if (m_commands)
        m_commands->UpdateActions();
}

BOOL CFrameWnd::OnCmdMsg(UINT id) {
    // The first taker ends the search, so the view can override a command that the frame or the
    // thread handles too.
    if (m_pViewActive && m_pViewActive->OnCmdMsg(id))
        return TRUE;
    if (CWnd::OnCmdMsg(id))
        return TRUE;
    CWinThread* thread = AfxGetThread();
    return thread && thread->OnCmdMsg(id);
}

BOOL CFrameWnd::OnUpdateCmdUI(CCmdUI* cmdUI) {
    // The order must match OnCmdMsg, so that a command's state is asked first of the objects that
    // would get the command first.
    if (m_pViewActive && m_pViewActive->OnUpdateCmdUI(cmdUI))
        return TRUE;
    if (CWnd::OnUpdateCmdUI(cmdUI))
        return TRUE;
    CWinThread* thread = AfxGetThread();
    return thread && thread->OnUpdateCmdUI(cmdUI);
}
