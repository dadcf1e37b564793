#pragma once
// The context of one data exchange between a dialog's controls and its members, in one
// direction. DDX_ functions move one control's value each way.

#include "object/AfxTypes.h"
#include "object/CString.h"

class CDialog;
class CWnd;

class CDataExchange {
public:
    CDataExchange(CDialog* dialog, BOOL saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    CWnd* PrepareCtrl(int id); // the dialog's control id; null when it has none

    BOOL m_bSaveAndValidate; // TRUE: controls to members; FALSE: members to controls
    CDialog* m_pDlgWnd;
};

// The control's whole window text to value, or value to the control's window text.
void DDX_Text(CDataExchange* pDX, int id, CString& value);
