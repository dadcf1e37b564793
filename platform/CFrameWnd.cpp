#include "CFrameWnd.h"

#include "ClientWidget.h"
#include "FrameWidget.h"
#include "QtText.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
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
    cs.cx = rect == rectDefault ? kDefaultWidth : rect.Width();
    cs.cy = rect == rectDefault ? kDefaultHeight : rect.Height();
    cs.style = style;
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    if (!PreCreateWindow(cs))
        return FALSE;

    auto* window = new FrameWidget(this);
    AttachWidget(window);
    window->setWindowTitle(ToQString(cs.lpszName));
    window->resize(cs.cx, cs.cy);
    if (!(rect == rectDefault))
        window->move(cs.x, cs.y); // the outer corner, caption included
    window->SetClientWidget(new ClientWidget(window, nullptr));

    if (WindowProc(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT) {
    return 0;
}

FrameWidget* CFrameWnd::frameWidget() const {
    return static_cast<FrameWidget*>(GetSafeWidget());
}

QWidget* CFrameWnd::GetClientWidget() const {
    const FrameWidget* window = frameWidget();
    return window ? window->clientWidget() : nullptr;
}
