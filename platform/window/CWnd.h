#pragma once
// A window: a C++ object bound to a Qt widget. Qt's events reach the object as window messages
// through WindowProc, which looks them up in the message map. The object and its widget come
// and go in a fixed order: the widget's destruction sends WM_DESTROY and then PostNcDestroy,
// which classes that delete themselves (frames, views) override.

#include "object/CCmdTarget.h"
#include "object/CRect.h"
#include "object/CString.h"
#include "window/ShownContent.h"

class QWidget;

struct CREATESTRUCT {
    void* lpCreateParams = nullptr;
    int y = 0;
    int x = 0;
    int cy = 0;
    int cx = 0;
    DWORD style = 0;
    LPCTSTR lpszName = nullptr;
    LPCTSTR lpszClass = nullptr;
    DWORD dwExStyle = 0;
};
using LPCREATESTRUCT = CREATESTRUCT*;

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)

public:
    CWnd() = default;
    ~CWnd() override; // destroys the window if it still exists
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    BOOL ShowWindow(int showCommand); // SW_SHOW, SW_HIDE, ...; returns whether it was visible
    void UpdateWindow();              // paints now what is waiting to be painted
    void Invalidate(BOOL erase = TRUE);
    BOOL DestroyWindow();
    BOOL IsWindowVisible() const;
    void GetClientRect(CRect* rect) const;
    void SetWindowText(LPCTSTR text);
    void GetWindowText(CString& text) const;
    CString GetWindowText() const;

    QWidget* GetSafeWidget() const {
        return m_widget;
    }                                         // null before creation and after destruction
    virtual QWidget* GetClientWidget() const; // the widget that CPaintDC draws on

    // What the client area shows, for assistive tools: a paint tells it (SetShownContent)
    // only while IsContentWanted, that is while a tool listens or has asked.
    BOOL IsContentWanted() const;
    void SetShownContent(ShownContent content);

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Delivers a message through the message map, falling back to DefWindowProc.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

protected:
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void PostNcDestroy() {} // called last, after the widget is gone

    // Binds a newly made widget to this object; the widget tells us when it is destroyed.
    void AttachWidget(QWidget* widget);

private:
    friend class WindowBinding;
    void OnWidgetDestroyed();

    QWidget* m_widget = nullptr;
};
