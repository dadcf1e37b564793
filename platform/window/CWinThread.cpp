/*
 * Keeps the program's single CWinThread in a file-level pointer, set by its constructor and
 * cleared by its destructor, so that AfxGetThread and AfxGetMainWnd give null outside its
 * lifetime.
 */
#include "window/CWinThread.h"

#include "object/AfxDebug.h"

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

namespace {
CWinThread* theThread = nullptr;
}

CWinThread::CWinThread() {
    ASSERT(theThread == nullptr); // one message loop per program
    theThread = this;
}

CWinThread::~CWinThread() {
    if (theThread == this)
        theThread = nullptr;
}

CWinThread* AfxGetThread() {
    return theThread;
}

CWnd* AfxGetMainWnd() {
    CWinThread* thread = AfxGetThread();
    return thread ? thread->m_pMainWnd : nullptr;
}
