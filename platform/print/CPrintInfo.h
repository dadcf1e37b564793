#pragma once
// The settings of one print job or print preview, which a view's printing overrides read and
// change: how the printer is chosen, the range of pages, the page being drawn and its area.
// A view that never sets its last page gets one page: CView::OnPrepareDC ends the job after
// page 1 while the last page is unknown.

#include "object/CRect.h"

class CPrintInfo {
public:
    static constexpr UINT kUnknownPage = 0xFFFF; // the last page before a view sets it

    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }
    void SetMinPage(UINT page) { m_nMinPage = page; }
    void SetMaxPage(UINT page) { m_nMaxPage = page; }
    // The pages to print: those the print dialog chose, else the whole range.
    UINT GetFromPage() const { return m_nFromPage ? m_nFromPage : m_nMinPage; }
    UINT GetToPage() const { return m_nToPage ? m_nToPage : m_nMaxPage; }
    void SetPageRange(UINT from, UINT to); // for the layer's print dialog; 0, 0 for all

    BOOL m_bDirect = FALSE;          // printed on the chosen printer with no dialog
    BOOL m_bPreview = FALSE;         // drawn for print preview
    BOOL m_bContinuePrinting = TRUE; // OnPrepareDC clears it to end the job before this page
    UINT m_nCurPage = 1;             // the page being drawn, from 1
    UINT m_nNumPreviewPages = 0;     // pages preview shows side by side (1 or 2); 0: one
    CRect m_rectDraw;                // the current page's printable area, in logical units

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = kUnknownPage;
    UINT m_nFromPage = 0;
    UINT m_nToPage = 0;
};

inline void CPrintInfo::SetPageRange(UINT from, UINT to) {
    m_nFromPage = from;
    m_nToPage = to;
}
