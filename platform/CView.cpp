#include "CView.h"

#include "CCreateContext.h"
#include "CDocument.h"
#include "CFrameWnd.h"
#include "CPaintDC.h"
#include "FrameWidget.h"
#include "WindowWidget.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

CView::~CView() {
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

CFrameWnd* CView::GetParentFrame() const {
    for (const QWidget* widget = GetSafeWidget(); widget; widget = widget->parentWidget()) {
        if (auto* frame = dynamic_cast<CFrameWnd*>(WindowBinding::OwnerOf(widget)))
            return frame;
    }
    return nullptr;
}

BOOL CView::Create(CWnd* parent, UINT, CCreateContext* context) {
    auto* frame = dynamic_cast<CFrameWnd*>(parent);
    auto* frameWidget = frame ? dynamic_cast<FrameWidget*>(frame->GetSafeWidget()) : nullptr;
    CREATESTRUCT cs;
    cs.style = WS_CHILD | WS_VISIBLE;
    if (!frameWidget || !PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    auto* widget = new WindowWidget(this, nullptr);
    AttachWidget(widget);
    frameWidget->SetClientWidget(widget);
    if (context && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(this);
    if (WindowProc(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

void CView::OnPrepareDC(CDC*, CPrintInfo*) {}

void CView::OnInitialUpdate() {
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*) {
    Invalidate();
}

void CView::OnPaint() {
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

BOOL CView::OnCmdMsg(UINT id) {
    return CWnd::OnCmdMsg(id) || (m_pDocument && m_pDocument->OnCmdMsg(id));
}

BOOL CView::OnUpdateCmdUI(CCmdUI* cmdUI) {
    return CWnd::OnUpdateCmdUI(cmdUI) || (m_pDocument && m_pDocument->OnUpdateCmdUI(cmdUI));
}

void CView::AssertValid() const {
    CWnd::AssertValid();
}

void CView::Dump(CDumpContext& dc) const {
    CWnd::Dump(dc);
}
