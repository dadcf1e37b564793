#pragma once
// The application object and the About box. Start-up registers the one document template
// (resource 128: CMavrixDoc in a CMainFrame with a CMavrixView) and lets the layer process the
// command line; the layer's standard handlers serve New and Open.

#include "app/CWinApp.h"
#include "dialog/CDialog.h"

class CMavrixApp : public CWinApp {
public:
    CMavrixApp();
    ~CMavrixApp() override;

    BOOL InitInstance() override;
    const char* GetCommandLineSynopsis() const override;
    BOOL ShowsWindow() override;

    void OnAppAbout();

protected:
    DECLARE_MESSAGE_MAP()
};

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    ~CAboutDlg() override;

protected:
    DECLARE_MESSAGE_MAP()
    void DoDataExchange(CDataExchange* pDX) override;
};

extern CMavrixApp theApp;
