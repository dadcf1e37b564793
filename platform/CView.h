#pragma once
// A view: the child window inside a frame that shows a document. Painting, and later printing,
// call OnDraw with a device context, so one drawing routine serves every device. Commands the
// view does not serve go on to its document. The object deletes itself with its window.

#include "CWnd.h"

class CDC;
class CDocument;
class CFrameWnd;
class CPrintInfo;
struct CCreateContext;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)

public:
    ~CView() override; // leaves its document's list of views

    CDocument* GetDocument() const { return m_pDocument; }
    CFrameWnd* GetParentFrame() const; // the frame around the view, or null

    // Makes the window as the client area of parent, a frame, and joins context's document.
    // On failure the object is gone, as when its window is destroyed.
    virtual BOOL Create(CWnd* parent, UINT id, CCreateContext* context);

    virtual void OnDraw(CDC* dc) = 0;
    virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr);
    virtual void OnInitialUpdate(); // once, when the frame is first made
    virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);

    BOOL OnCmdMsg(UINT id) override;
    BOOL OnUpdateCmdUI(CCmdUI* cmdUI) override;

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

protected:
    CView() = default;
    DECLARE_MESSAGE_MAP()
    void OnPaint();
    void PostNcDestroy() override { delete this; }

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};
