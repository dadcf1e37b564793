#pragma once
// Tessara's one window: the cell map picture, the adjacency and co-channel matrices and every
// cell's channel. It reads the cell files of the current directory once, while it is being
// constructed, and assigns the channels afresh on every paint. Cells that no channel fits are
// drawn in red and named below the matrices; problems in the cell files are reported once the
// window shows.

#include "gdi/CBitmap.h"
#include "gdi/CFont.h"
#include "window/CFrameWnd.h"

#include "Cell.h"

#include <span>
#include <vector>

class CDC;

class CTessaraWnd : public CFrameWnd {
public:
    CTessaraWnd(); // creates the window hidden and reads the cell files
    ~CTessaraWnd() override;

protected:
    DECLARE_MESSAGE_MAP()
    void OnPaint();

    // Everything a paint shows, drawn on dc; assigns the channels first.
    void DrawChannelMap(CDC* pDC);

private:
    std::span<Cell, kTableSize> Cells() { return std::span<Cell, kTableSize>(m_cells, kTableSize); }
    // The captions, both matrices and the channels; unassignable cells' channels in red.
    void DrawTexts(CDC* pDC, const std::vector<int>& unassignable);

    LOGFONT m_logFont;
    CFont m_font;
    CBitmap m_cellMap;
    Cell* m_cells;
};
