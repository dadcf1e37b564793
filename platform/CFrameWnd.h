#pragma once
// A top-level window with a caption and a client area (a Qt main window). Its object deletes
// itself once its window is destroyed.

#include "CWnd.h"

class FrameWidget;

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

    QWidget* GetClientWidget() const override;

protected:
    DECLARE_MESSAGE_MAP()
    int OnCreate(LPCREATESTRUCT createStruct);
    void PostNcDestroy() override { delete this; }

    FrameWidget* frameWidget() const; // null before Create
};
