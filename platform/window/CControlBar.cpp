/*
 * Ties a bar to its frame: AttachToFrame enters it in the frame's list, through which
 * UpdateFromFrame is later called, and the destructor takes it out.
 */
#include "window/CControlBar.h"

#include "window/CFrameWnd.h"

#include <QWidget>

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

CControlBar::~CControlBar() {
    if (m_pFrame)
        m_pFrame->RemoveControlBar(this);
}

BOOL CControlBar::AttachToFrame(CWnd* parent, QWidget* widget, DWORD style, UINT id) {
    m_pFrame = dynamic_cast<CFrameWnd*>(parent);
    // The widget was handed over by the caller, so a refusal must delete it.
    if (!m_pFrame) {
        delete widget;
        return FALSE;
    }
    AttachWidget(widget);
    m_nID = id;
    m_dwStyle = style;
    widget->setVisible((style & WS_VISIBLE) != 0);
    m_pFrame->AddControlBar(this);
    return TRUE;
}

void CControlBar::EnableDocking(DWORD dockStyle) {
    m_dwDockStyle = dockStyle;
    OnDockStyleChanged();
}

void CControlBar::UpdateFromFrame(CFrameWnd&) {}
