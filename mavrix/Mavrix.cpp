/*
 * Starts the program and serves its application-wide commands. InitInstance sets up the settings,
 * registers the document template and then carries out the command line, which creates the first
 * document with its frame and view. ShowsWindow answers from the command line alone, independently
 * of InitInstance.
 */
#include "Mavrix.h"

#include "MainFrm.h"
#include "MavrixDoc.h"
#include "MavrixView.h"
#include "Resource.h"
#include "app/CCommandLineInfo.h"
#include "app/InitCommonControls.h"
#include "docview/CSingleDocTemplate.h"
#include "object/AfxRes.h"

// The New, Open and Print Setup handlers live in CWinApp, but need these entries to receive their
// commands.
BEGIN_MESSAGE_MAP(CMavrixApp, CWinApp)
ON_COMMAND(ID_APP_ABOUT, &CMavrixApp::OnAppAbout)
ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew)
ON_COMMAND(ID_FILE_OPEN, &CWinApp::OnFileOpen)
ON_COMMAND(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

CMavrixApp theApp;

CMavrixApp::CMavrixApp() = default;

CMavrixApp::~CMavrixApp() = default;

BOOL CMavrixApp::InitInstance() {
    InitCommonControls();
    CWinApp::InitInstance();
    SetRegistryKey("Local AppWizard-Generated Applications");
    // Needs the registry key set above, since the list of up to four recent files is read from
    // there.
    LoadStdProfileSettings(4);

    // Must precede ProcessShellCommand, which needs a template to make or open a document.
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CMavrixDoc),
                                          RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CMavrixView)));

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo))
        return FALSE;

    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    return TRUE;
}

const char* CMavrixApp::GetCommandLineSynopsis() const {
    return CCommandLineInfo::Synopsis();
}

// Printing from the command line (/p, /pt), Register and Unregister show no window.
BOOL CMavrixApp::ShowsWindow() {
    // A separate parse into a local object, so nothing from it carries over to InitInstance.
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    switch (cmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
    case CCommandLineInfo::AppRegister:
    case CCommandLineInfo::AppUnregister:
        return FALSE;
    default:
        return TRUE;
    }
}

void CMavrixApp::OnAppAbout() {
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
}
