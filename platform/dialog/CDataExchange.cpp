/*
 * Moves one control's text to or from a member; a control the dialog lacks is traced and skipped,
 * which leaves the member as it was.
 */
#include "dialog/CDataExchange.h"

#include "dialog/CDialog.h"

CWnd* CDataExchange::PrepareCtrl(int id) {
    CWnd* control = m_pDlgWnd->GetDlgItem(id);
    if (!control)
        TRACE("Dialog exchange with control %d, which the dialog does not have\n", id);
    return control;
}

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
    CWnd* control = pDX->PrepareCtrl(id);
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate)
        control->GetWindowText(value);
    else
        control->SetWindowText(value);
}
