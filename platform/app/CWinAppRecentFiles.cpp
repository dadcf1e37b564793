// The application's recent-file list as the File menu shows and serves it.

#include "app/CRecentFileList.h"
#include "app/CWinApp.h"
#include "object/AfxRes.h"
#include "object/AfxTranslate.h"
#include "resource/ResourceText.h"
#include "resource/Resources.h"

void CWinApp::AddToRecentFileList(LPCTSTR path) {
    if (m_pRecentFileList)
        m_pRecentFileList->Add(path);
}

BOOL CWinApp::OnOpenRecentFile(UINT id) {
    const int index = static_cast<int>(id - ID_FILE_MRU_FILE1);
    if (!m_pRecentFileList || index >= m_pRecentFileList->GetCount())
        return FALSE;
    const CString path = (*m_pRecentFileList)[index];
    if (!OpenDocumentFile(path))
        m_pRecentFileList->Remove(index);
    return TRUE;
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* cmdUI) {
    const int index = static_cast<int>(cmdUI->m_nID - ID_FILE_MRU_FILE1);
    const int count = m_pRecentFileList ? m_pRecentFileList->GetCount() : 0;
    if (index < count) {
        cmdUI->SetText(m_pRecentFileList->GetMenuText(index));
        cmdUI->SetToolTip(m_pRecentFileList->GetToolTipText(index)); // the whole path
        cmdUI->Enable(TRUE);
    } else {
        // The first item stays as the grayed placeholder; the others leave the menu.
        cmdUI->SetText(index == 0 ? AfxTranslate(kStringContext, AfxFindString(AFX_IDS_RECENT_FILE))
                                  : CString());
        cmdUI->SetToolTip("");
        cmdUI->Enable(FALSE);
    }
}
