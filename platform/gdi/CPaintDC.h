#pragma once
// The device context of one paint of a window's client area; made in an OnPaint handler.

#include "gdi/CDC.h"

class CWnd;

class CPaintDC : public CDC {
    DECLARE_DYNAMIC(CPaintDC)

public:
    explicit CPaintDC(CWnd* window);
};
