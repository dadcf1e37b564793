#include "CWinApp.h"

#include "Resources.h"

#include <QApplication>

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace {
CWinApp* theApp = nullptr;
}

CWinApp::CWinApp(LPCTSTR appName) : m_pszAppName(appName) {
    ASSERT(theApp == nullptr); // one application object per program
    theApp = this;
}

CWinApp::~CWinApp() {
    if (theApp == this)
        theApp = nullptr;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::Run() {
    if (m_pMainWnd)
        QApplication::exec();
    return ExitInstance();
}

int CWinApp::ExitInstance() {
    return m_exitCode;
}

CWinApp* AfxGetApp() {
    return theApp;
}
