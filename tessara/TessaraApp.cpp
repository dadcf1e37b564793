#include "TessaraApp.h"

#include "TessaraWnd.h"

CTessaraApp theApp;

CTessaraApp::~CTessaraApp() = default;

BOOL CTessaraApp::InitInstance() {
    m_pMainWnd = new CTessaraWnd;
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    return TRUE;
}
