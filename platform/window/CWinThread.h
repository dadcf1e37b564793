#pragma once
// The object that runs the message loop and owns the main window: the window whose destruction
// ends the loop, and the default owner of dialogs and message boxes. A program has one, its
// application object; the frame routes the commands that no window takes to it last.

#include "object/CCmdTarget.h"

class CWnd;

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)

public:
    CWinThread();
    ~CWinThread() override;
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;

    CWnd* m_pMainWnd = nullptr;
};

CWinThread* AfxGetThread(); // the program's one thread object, or null when there is none (tests)
CWnd* AfxGetMainWnd();      // its main window, or null
