#pragma once
// The application object. A program has exactly one, a global constructed before main; the
// layer's main runs InitInstance, then the message loop until the main window is gone, then
// ExitInstance. The layer's own options (--screenshot, --help, --version) are taken off the
// command line before the program sees it.

#include "CCmdTarget.h"
#include "CString.h"

#include <vector>

class CWnd;

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)

public:
    explicit CWinApp(LPCTSTR appName = nullptr); // null: the name comes from string 57344
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance(); // makes the main window; false ends the program at once
    virtual int Run();           // the message loop; returns ExitInstance's result
    virtual int ExitInstance();  // returns the process's exit status
    // The program's own arguments, for --help: e.g. "[FILE]".
    virtual const char* GetCommandLineSynopsis() const { return ""; }

    CWnd* m_pMainWnd = nullptr;
    CString m_pszAppName; // the application's name, for titles and settings
    CString m_pszExeName; // the program file's name, without its folder
    std::vector<CString>
        m_arguments;    // the command line after the program name, our options removed
    int m_exitCode = 0; // what ExitInstance returns
};

CWinApp* AfxGetApp(); // the one application object, or null when there is none (tests)

// The layer's entry point, which main calls.
int AfxWinMain(int argc, char** argv);
