/*
 * Shows the demonstration texts and opens the Gauss dialog. OnDraw serves screen, printer and
 * preview alike, since it draws only through the device context it receives. Printing enters
 * through CView's handlers, which call back into OnPreparePrinting and then OnDraw.
 */
#include "MavrixView.h"

#include "DemonstrationTexts.h"
#include "GaussDlg.h"
#include "MavrixDoc.h"
#include "Resource.h"
#include "gdi/CDC.h"
#include "object/AfxRes.h"
#include "object/AfxTranslate.h"

IMPLEMENT_DYNCREATE(CMavrixView, CView)

BEGIN_MESSAGE_MAP(CMavrixView, CView)
ON_COMMAND(ID_OURWORK_MAVRIX, &CMavrixView::OnOurWorkMavrix)
ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_DIRECT, &CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
END_MESSAGE_MAP()

CMavrixView::CMavrixView() = default;

CMavrixView::~CMavrixView() = default;

BOOL CMavrixView::PreCreateWindow(CREATESTRUCT& cs) {
    return CView::PreCreateWindow(cs);
}

void CMavrixView::OnDraw(CDC* pDC) {
    // Used only by ASSERT_VALID, which vanishes in release builds; hence maybe_unused.
    [[maybe_unused]] CMavrixDoc* pDoc = GetDocument();
    ASSERT_VALID(pDoc);
    // The texts are built afresh for each drawing and translated as they are drawn, so no state is
    // kept between paints.
    for (const TextItem& item : BuildDemonstrationTexts())
        pDC->TextOut(item.x, item.y, AfxTranslate("View", item.text.c_str()));
}

// The print dialog, or for direct printing none; the page count stays unknown, so one page.
BOOL CMavrixView::OnPreparePrinting(CPrintInfo* pInfo) {
    return DoPreparePrinting(pInfo);
}

void CMavrixView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CMavrixView::OnEndPrinting(CDC*, CPrintInfo*) {}

CMavrixDoc* CMavrixView::GetDocument() const {
    // The kind is checked in debug builds only; the cast itself checks nothing.
    ASSERT(CView::GetDocument()->IsKindOf(RUNTIME_CLASS(CMavrixDoc)));
    return static_cast<CMavrixDoc*>(CView::GetDocument());
}

// Opens the Gauss elimination dialog; whatever it returns, nothing comes back to the view.
void CMavrixView::OnOurWorkMavrix() {
    // A new object each time, so the dialog opens with empty boxes.
    CGaussDlg dialog(this);
    dialog.DoModal();
}

void CMavrixView::AssertValid() const {
    CView::AssertValid();
}

void CMavrixView::Dump(CDumpContext& dc) const {
    CView::Dump(dc);
}
