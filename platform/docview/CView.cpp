#include "docview/CView.h"

#include "app/AfxMessageBox.h"
#include "app/CWinApp.h"
#include "docview/CCreateContext.h"
#include "docview/CDocument.h"
#include "docview/PreviewWidget.h"
#include "gdi/CPaintDC.h"
#include "gdi/TextTables.h"
#include "object/AfxRes.h"
#include "object/AfxTranslate.h"
#include "object/QtText.h"
#include "print/AppPrinter.h"
#include "print/CPrintInfo.h"
#include "resource/ResourceText.h"
#include "resource/Resources.h"
#include "window/CFrameWnd.h"
#include "window/FrameWidget.h"
#include "window/WindowWidget.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <filesystem>
#include <memory>

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

CView::~CView() {
    // A document that is destroyed first sets this pointer to null, so whichever of the two goes
    // first, neither keeps a pointer to the other.
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

CFrameWnd* CView::GetParentFrame() const {
    // The walk starts at the view's own widget and goes up through the parents. Without a widget
    // it ends at once with null, so callers must test the result.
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
        // No widget exists yet to bring about the deletion, so it is done here by hand.
        // PostNcDestroy deletes this object; no member may be touched after it.
        PostNcDestroy();
        return FALSE;
    }
    auto* widget = new WindowWidget(this, nullptr);
    AttachWidget(widget);
    frameWidget->SetClientWidget(widget);
    // The view joins the document before WM_CREATE is sent, so a handler of that message can
    // already use GetDocument.
    if (context && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(this);
    // A result of -1 from WM_CREATE refuses the window. The widget is in the frame by now, so the
    // way out is DestroyWindow and not a plain delete.
    if (WindowProc(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

// A job whose last page is unknown has one page.
void CView::OnPrepareDC(CDC*, CPrintInfo* info) {
    // PrintPages reads this flag after each call: page 1 goes through, and at page 2 the loop
    // stops before a new page is begun. A view that sets its last page, or overrides this, can
    // print more.
    if (info && info->GetMaxPage() == CPrintInfo::kUnknownPage && info->m_nCurPage > 1)
        info->m_bContinuePrinting = FALSE;
}

void CView::OnInitialUpdate() {
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*) {
    Invalidate();
}

// While an assistive tool listens, the texts drawn are kept and told to it as lines and tables.
void CView::OnPaint() {
    CPaintDC dc(this);
    // Asked once and kept, so that recording and telling agree within one paint. Recording must be
    // on before OnDraw, or the texts drawn would be missed.
    const bool tell = IsContentWanted();
    if (tell)
        dc.RecordTexts();
    OnPrepareDC(&dc);
    OnDraw(&dc);
    if (tell)
        SetShownContent(GroupIntoTables(dc.RecordedTexts()));
}

BOOL CView::OnPreparePrinting(CPrintInfo* info) {
    return DoPreparePrinting(info);
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* dc, CPrintInfo*) {
    OnDraw(dc);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

namespace {

// Printing with no dialog has no printer: LPDEST or PRINTER named a queue that is not there,
// the server has no default, or there is no server, nor libcups to reach one.
void ReportNoPrinter(const AppPrinter& printer) {
    CWinApp* app = AfxGetApp();
    if (app && !printer.ServerUnreachable().isEmpty()) {
        app->ReportPrintServerUnreachable();
        return;
    }
    if (printer.MissingDefault().isEmpty()) {
        AfxMessageBox(printer.NoDefault() ? AFX_IDP_NO_DEFAULT_PRINTER : AFX_IDP_NO_PRINTER,
                      MB_ICONEXCLAMATION);
        return;
    }
    AfxMessageBox(AfxMessage(AfxTranslate(kStringContext, AfxFindString(AFX_IDP_NO_SUCH_PRINTER)),
                             {printer.MissingDefault().toStdString()}),
                  MB_ICONEXCLAMATION);
}

// A page drawn as it is would lose what reaches beyond the paper, so it is measured first and,
// where it does not fit, drawn smaller, the same in both directions, until it does.
void DrawFitted(CDC& dc, QPainter& painter, const QRect& paper) {
    const CRect extent = dc.DeferredExtent();
    double scale = 1;
    if (extent.right > paper.width())
        scale = std::min(scale, paper.width() / static_cast<double>(extent.right));
    if (extent.bottom > paper.height())
        scale = std::min(scale, paper.height() / static_cast<double>(extent.bottom));
    painter.save();
    painter.scale(scale, scale);
    dc.PlayDeferred();
    painter.restore();
}

} // namespace

BOOL CView::DoPreparePrinting(CPrintInfo* info) {
    CWinApp* app = AfxGetApp();
    if (!app || !app->ReachPrintServer())
        return FALSE;
    AppPrinter& printer = app->GetPrinter();
    // Preview needs the print server to have been reached but does not ask whether the printer is
    // ready, and it leaves info as the view set it.
    if (info->m_bPreview)
        return TRUE;
    if (info->m_bDirect) {
        if (!printer.IsReady())
            ReportNoPrinter(printer);
        // Direct printing goes ahead only with a ready printer; otherwise the user has just been
        // told why not.
        return printer.IsReady();
    }
    // Each Print starts with the whole document, whatever range the last one chose.
    QPrinter& asked = printer.Printer();
    asked.setPrintRange(QPrinter::AllPages);
    asked.setFromTo(0, 0);
    QPrintDialog dialog(&asked, GetSafeWidget() ? GetSafeWidget()->window() : nullptr);
    // The limits come from info, so a view that knows its page count must set it before calling
    // DoPreparePrinting.
    dialog.setMinMax(static_cast<int>(info->GetMinPage()), static_cast<int>(info->GetMaxPage()));
    if (dialog.exec() != QDialog::Accepted)
        return FALSE;
    const QPrinter& chosen = printer.Printer();
    // Only an explicit range narrows the job: choosing pages 3 to 5 calls SetPageRange(3, 5). Any
    // other choice leaves the range in info alone.
    if (chosen.printRange() == QPrinter::PageRange)
        info->SetPageRange(static_cast<UINT>(chosen.fromPage()),
                           static_cast<UINT>(chosen.toPage()));
    return TRUE;
}

// The file's own name, not the caption's title with its visible symbols: the printer takes
// what it can show of it.
CString CView::JobTitle() const {
    // For a document at /tmp/report.txt the job is called report.txt. A document without a path
    // falls back to its title, then to the text for untitled ones.
    if (m_pDocument && !m_pDocument->GetPathName().IsEmpty())
        return CString(std::filesystem::path(m_pDocument->GetPathName().str()).filename().native());
    if (m_pDocument && !m_pDocument->GetTitle().IsEmpty())
        return m_pDocument->GetTitle();
    return AfxTranslate(kStringContext, AfxFindString(AFX_IDS_UNTITLED));
}

// A job that may have printed is told even when the user stopped waiting for its answer.
void CView::ReportPrintFailure(const AppPrinter& printer) {
    if (printer.UnconfirmedJob() > 0) {
        AfxMessageBox(
            AfxMessage(
                AfxTranslate(kStringContext, AfxFindString(AFX_IDP_PRINT_UNCONFIRMED)),
                {printer.Destination().toStdString(), std::to_string(printer.UnconfirmedJob())}),
            MB_ICONEXCLAMATION);
        return;
    }
    if (printer.Cancelled())
        return;
    if (printer.ServerSilent()) {
        if (CWinApp* app = AfxGetApp())
            app->ReportPrintServerSilent();
        return;
    }
    const std::string where = printer.Destination().toStdString(); // its bytes, to escape
    const std::string reason = printer.JobFailure().toStdString();
    const AfxMessage message =
        reason.empty()
            ? AfxMessage(AfxTranslate(kStringContext, AfxFindString(AFX_IDP_FAILED_TO_PRINT)),
                         {where})
            : AfxMessage(AfxTranslate(kStringContext, AfxFindString(AFX_IDP_PRINT_REFUSED)),
                         {where, reason});
    AfxMessageBox(message, MB_ICONEXCLAMATION);
}

// Nothing counts as printed until the job is there: the PDF file whole and in place, or the
// print server's answer the job's number.
void CView::OnFilePrint() {
    CPrintInfo info;
    // Both print commands can share this handler; the command being served decides whether the
    // dialog is skipped.
    info.m_bDirect = GetCurrentCommandId() == ID_FILE_PRINT_DIRECT;
    CWinApp* app = AfxGetApp();
    if (!app || !OnPreparePrinting(&info))
        return;
    AppPrinter& printer = app->GetPrinter();
    // A null device means the job could not begin, so there is nothing to drop, only a failure to
    // report.
    QPagedPaintDevice* pages = printer.BeginJob(ToQString(JobTitle()));
    if (!pages) {
        ReportPrintFailure(printer);
        return;
    }
    // Once BeginJob has given a device, each outcome finishes the job: EndJob after pages were
    // printed, DropJob otherwise. EndJob can itself fail, and that is reported too.
    switch (PrintPages(*pages, info)) {
    case PrintResult::NoPage:
        printer.DropJob();
        AfxMessageBox(AFX_IDP_NO_PAGES_CHOSEN, MB_ICONEXCLAMATION);
        break;
    case PrintResult::Failed:
        printer.DropJob();
        ReportPrintFailure(printer);
        break;
    case PrintResult::Printed:
        if (!printer.EndJob())
            ReportPrintFailure(printer);
        break;
    }
}

void CView::OnFilePrintPreview() {
    CWinApp* app = AfxGetApp();
    CFrameWnd* frame = GetParentFrame();
    auto* frameWidget = frame ? dynamic_cast<FrameWidget*>(frame->GetSafeWidget()) : nullptr;
    if (!app || !frameWidget || frameWidget->cover()) // none, or one already showing
        return;
    // Held by a unique_ptr because the preview outlives this call and draws from the same info
    // again at each repaint. If preparing fails, it is freed here.
    auto info = std::make_unique<CPrintInfo>();
    info->m_bPreview = TRUE;
    info->m_nNumPreviewPages = static_cast<UINT>(app->m_nNumPreviewPages);
    if (OnPreparePrinting(info.get()))
        PreviewWidget::Open(*this, *frameWidget, app->GetPrinter().Printer(), std::move(info));
}

CView::PrintResult CView::PrintPages(QPagedPaintDevice& pages, CPrintInfo& info) {
    CDC dc;
    dc.m_bPrinting = TRUE;
    dc.AttachDevice(&pages);
    QPainter* painter = nullptr;
    bool cannotDraw = false;
    OnBeginPrinting(&dc, &info);
    // Only pages of the document, whatever range was asked for; the view may learn its last
    // page as it goes.
    for (info.m_nCurPage = std::max(info.GetFromPage(), info.GetMinPage());
         info.m_nCurPage <= std::min(info.GetToPage(), info.GetMaxPage()); ++info.m_nCurPage) {
        info.m_bContinuePrinting = TRUE;
        OnPrepareDC(&dc, &info);
        if (!info.m_bContinuePrinting)
            break;
        if (painter) {
            pages.newPage();
        } else if (!(painter = dc.GetPainter())) { // the job starts here
            cannotDraw = true;
            break;
        }
        const QRect page = pages.pageLayout().paintRectPixels(pages.logicalDpiX());
        info.m_rectDraw = CRect(0, 0, page.width(), page.height());
        dc.DeferDrawing();
        OnPrint(&dc, &info);
        DrawFitted(dc, *painter, page);
    }
    OnEndPrinting(&dc, &info);
    if (cannotDraw)
        return PrintResult::Failed;
    if (!painter)
        return PrintResult::NoPage;
    return painter->end() ? PrintResult::Printed : PrintResult::Failed; // a job goes out here
}

BOOL CView::OnCmdMsg(UINT id) {
    // The order matters: the window's own handlers come first, then the document, which in turn
    // passes on to its template. The first to serve the command ends the search.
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
