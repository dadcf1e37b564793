/*
 * Sets the window up once and redraws everything on each paint. The constructor fills m_cells from
 * the cell files; a paint then blits the picture, assigns channels in that same table and draws
 * the texts from it. OnPaint describes the content after DrawChannelMap, because the description
 * has to use the channels just assigned.
 */
#include "TessaraWnd.h"

#include "CellFileProblems.h"
#include "CellTableReader.h"
#include "ChannelAssignment.h"
#include "ChannelMapContent.h"
#include "ChannelMapLayout.h"
#include "ChannelMapTexts.h"
#include "TessaraResourceIds.h"
#include "gdi/CPaintDC.h"
#include "object/AfxTranslate.h"
#include "resource/ResourceText.h"

#include <algorithm>
#include <cstring>
#include <vector>

BEGIN_MESSAGE_MAP(CTessaraWnd, CFrameWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

} // namespace

CTessaraWnd::CTessaraWnd() {
    std::memset(&m_logFont, 0, sizeof m_logFont);
    // CreatePointFontIndirect takes the height in tenths of a point, so 80 is 8 points.
    m_logFont.lfHeight = 80;
    m_font.CreatePointFontIndirect(&m_logFont);
    // One record more than there are cells, so a cell number is its index. The destructor frees
    // the array.
    m_cells = new Cell[kTableSize]{};
    Create(nullptr,
           AfxTranslate("ChannelMap",
                        RC_TEXT("ChannelMap", "Channel Assignment Problem: One channel per cell")),
           WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 660));
    m_cellMap.LoadBitmap(IDB_CELLMAP);
    ReportCellFileProblems(this, ReadCellTable(Cells()));
}

CTessaraWnd::~CTessaraWnd() {
    delete[] m_cells;
}

// While an assistive tool listens, it is told the cells, the matrices and what no channel fits.
void CTessaraWnd::OnPaint() {
    CPaintDC dc(this);
    DrawChannelMap(&dc);
    if (IsContentWanted())
        SetShownContent(DescribeChannelMap(Cells(), UnassignableCells(Cells()), dc));
}

void CTessaraWnd::DrawChannelMap(CDC* pDC) {
    CDC memDC;
    memDC.CreateCompatibleDC(pDC);
    memDC.SelectObject(&m_cellMap);
    // The part copied is smaller than the picture but holds every hexagon: the rightmost reaches x
    // 315 + 36 = 351, the lowest y 270 + 28 = 298. It covers client x up to 399, past kMatrixLeft
    // at 380, so the texts must be drawn after it.
    pDC->BitBlt(0, 50, 400, 320, &memDC, 0, 0, SRCCOPY);

    AssignChannels(Cells());
    const std::vector<int> unassignable = UnassignableCells(Cells());
    pDC->SelectObject(&m_font);
    DrawTexts(pDC, unassignable);
    if (!unassignable.empty())
        pDC->TextOut(kUnassignableLeft, kUnassignableTop, UnassignableText(unassignable));
}

void CTessaraWnd::DrawTexts(CDC* pDC, const std::vector<int>& unassignable) {
    pDC->TextOut(kMatrixLeft, kAdjacencyCaptionTop, AdjacencyCaption());
    pDC->TextOut(kMatrixLeft, kCoChannelCaptionTop, CoChannelCaption());
    for (int i = 1; i <= kCellCount; ++i) {
        const Cell& cell = m_cells[i];
        const int x = kMatrixLeft + kColumnStep * (i - 1);
        for (int k = 1; k <= kCellCount; ++k) {
            pDC->TextOut(x, kAdjacencyTop + kLineStep * (k - 1), Number(cell.adjacency[k]));
            pDC->TextOut(x, kCoChannelTop + kLineStep * (k - 1), Number(cell.coChannel[k]));
        }
        const bool marked = std::ranges::find(unassignable, i) != unassignable.end();
        pDC->SetTextColor(marked ? kRed : kBlack);
        pDC->TextOut(cell.home.x, cell.home.y, Number(cell.channel));
        // Back to black for the next cell's matrix numbers and for the line DrawChannelMap writes
        // afterwards.
        pDC->SetTextColor(kBlack);
    }
}
