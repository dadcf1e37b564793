/*
 * Starts the program: the global application object creates the main window, shows it and has it
 * painted before InitInstance returns.
 */
#include "TessaraApp.h"

#include "TessaraWnd.h"
#include "resource/ResourceText.h"

CTessaraApp theApp;

CTessaraApp::~CTessaraApp() = default;

BOOL CTessaraApp::InitInstance() {
    m_pMainWnd = new CTessaraWnd;
    // The constructor leaves the window hidden, so it is shown before UpdateWindow asks for the
    // paint.
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    return TRUE;
}

const char* CTessaraApp::GetHelpNotes() const {
    return RC_TEXT("Usage",
                   "Reads the cell files tessaraAdj.in (adjacency), tessaraCoc.in (co-channel\n"
                   "cells) and tessaraHome.in (where each channel is written) from the current\n"
                   "directory.\n");
}
