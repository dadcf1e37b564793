/*
 * Attaches the window's client widget for drawing, or nothing when window is null.
 */
#include "gdi/CPaintDC.h"

#include "window/CWnd.h"

#include <QWidget>

IMPLEMENT_DYNAMIC(CPaintDC, CDC)

CPaintDC::CPaintDC(CWnd* window) {
    AttachDevice(window ? window->GetClientWidget() : nullptr);
}
