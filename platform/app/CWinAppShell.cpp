// The application's command line: reading it and doing what it asks.

#include "app/AfxMessageBox.h"
#include "app/CCommandLineInfo.h"
#include "app/CWinApp.h"
#include "docview/CDocTemplate.h"
#include "object/AfxRes.h"
#include "object/QtText.h"
#include "print/AppPrinter.h"
#include "resource/Resources.h"
#include "window/CWnd.h"

#include <cstdlib>

// A leading dash makes any argument a flag, but a slash does so only before a known switch
// keyword, so an absolute path stays a file name. ParseParam gets a flag without its first
// character; a lone "-" arrives as an empty flag.
void CWinApp::ParseCommandLine(CCommandLineInfo& info) {
    for (size_t i = 0; i < m_arguments.size(); ++i) {
        const char* argument = m_arguments[i];
        const bool dash = argument[0] == '-';
        const bool slash = argument[0] == '/' && CCommandLineInfo::IsSwitchKeyword(argument + 1);
        const bool flag = dash || slash;
        info.ParseParam(flag ? argument + 1 : argument, flag, i + 1 == m_arguments.size());
    }
}

// m_pCmdInfo points at the caller's object only while the command runs; clearing it keeps a
// dangling pointer from outliving info.
BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
    m_pCmdInfo = &info;
    const BOOL result = RunShellCommand(info);
    m_pCmdInfo = nullptr;
    return result;
}

// Passes the outcome through and records only failure, so a later success does not erase an
// earlier one.
BOOL CWinApp::Succeeded(bool ok) {
    if (!ok)
        m_exitCode = EXIT_FAILURE;
    return ok;
}

// TRUE comes back only from a new or opened document; printing returns FALSE even when it
// succeeds, its outcome showing only in m_exitCode.
BOOL CWinApp::RunShellCommand(const CCommandLineInfo& info) {
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
    case CCommandLineInfo::FileDDE: // no DDE conversation is served: start as with no argument
    case CCommandLineInfo::FileNothing:
        if (!OnCmdMsg(ID_FILE_NEW))
            OnFileNew();
        return Succeeded(m_pMainWnd != nullptr);
    case CCommandLineInfo::FileOpen:
        return Succeeded(OpenDocumentFile(info.m_strFileName) != nullptr);
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        Succeeded(PrintDocumentFile(info));
        return FALSE;
    case CCommandLineInfo::AppRegister:
        m_bSaveSettings = false;
        return FALSE;
    case CCommandLineInfo::AppUnregister: {
        // Makes SaveSettings return early, so that a save at exit does not recreate the file
        // removed here.
        m_bSaveSettings = false;
        const BOOL removed = UnregisterSettings();
        if (!info.m_bRunEmbedded)
            AfxMessageBox(removed ? AFX_IDP_UNREG_DONE : AFX_IDP_UNREG_FAILURE,
                          removed ? MB_ICONINFORMATION : MB_ICONEXCLAMATION);
        // The status is the outcome, also where the message went to standard error.
        m_exitCode = removed ? EXIT_SUCCESS : EXIT_FAILURE;
        return FALSE;
    }
    }
    return FALSE;
}
