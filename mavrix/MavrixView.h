#pragma once
// The demonstration view: draws the 70 texts of the fixed matrix example on whatever device
// it is given: window, printer or print preview. Command 130 ("Our Work", "Mavrix") and the
// print commands come here.

#include "docview/CView.h"

class CMavrixDoc;

class CMavrixView : public CView {
    DECLARE_DYNCREATE(CMavrixView)

public:
    ~CMavrixView() override;

    CMavrixDoc* GetDocument() const;
    void OnDraw(CDC* pDC) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

protected:
    CMavrixView();
    DECLARE_MESSAGE_MAP()
    void OnOurWorkMavrix();
};
