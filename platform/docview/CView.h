#pragma once
// A view: the child window inside a frame that shows a document. Painting, printing and print
// preview call OnDraw with a device context, so one drawing routine serves every device. Commands
// the view does not serve go on to its document. The object deletes itself with its window.
//
// Printing runs OnPreparePrinting (which calls DoPreparePrinting to get the printer), then
// OnBeginPrinting, then for each page OnPrepareDC and OnPrint (which calls OnDraw), then
// OnEndPrinting. Pages are drawn one logical unit per device pixel, unscaled, unless a page
// reaches beyond the paper's printable area: then it is drawn smaller until it fits.

#include "window/CWnd.h"

class CDC;
class CDocument;
class CFrameWnd;
class AppPrinter;
class CPrintInfo;
class QPagedPaintDevice;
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

    virtual BOOL OnPreparePrinting(CPrintInfo* info); // true to go ahead; DoPreparePrinting here
    virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info);
    virtual void OnPrint(CDC* dc, CPrintInfo* info); // one page: OnDraw
    virtual void OnEndPrinting(CDC* dc, CPrintInfo* info);
    // Gets the printer: through the print dialog, or for direct printing and preview the
    // application's printer as it is. False when cancelled or when there is no printer.
    BOOL DoPreparePrinting(CPrintInfo* info);

    // Handlers for a view's message map: ID_FILE_PRINT asks through the print dialog,
    // ID_FILE_PRINT_DIRECT prints without it; ID_FILE_PRINT_PREVIEW shows the pages in the
    // frame in place of the view until the preview is closed.
    void OnFilePrint();
    void OnFilePrintPreview();

    // For the layer: the pages of info drawn on pages (a job's PDF, or print preview's printer),
    // from OnBeginPrinting to OnEndPrinting. The drawing starts with the first page the view
    // agrees to draw, so a range that holds no page of the document makes no job at all.
    enum class PrintResult { Printed, NoPage, Failed }; // Failed: the device cannot be drawn on
    PrintResult PrintPages(QPagedPaintDevice& pages, CPrintInfo& info);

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
    CString JobTitle() const; // the document's title, which names print jobs
    static void ReportPrintFailure(const AppPrinter& printer);
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};
