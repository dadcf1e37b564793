#pragma once
// A dialog box made from a dialog template (see DialogTemplate.h). Button clicks reach the
// dialog as commands with the button's id; OK and Cancel end it through OnOK and OnCancel.
// Enter presses the default push button, or the push button that has the focus; Escape and the
// close box cancel. Data exchange between controls and members runs through DoDataExchange,
// which derived classes override.
// The dialog's window is gone when DoModal returns; the object is the caller's to destroy.

#include "dialog/CDataExchange.h"
#include "window/CWnd.h"

#include <map>
#include <memory>

class DialogWidget;

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)

public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Shows the dialog and runs until it ends; its EndDialog result (IDOK, IDCANCEL), or -1
    // when the template is missing.
    virtual INT_PTR DoModal();
    // Makes the window without a modal loop, hidden, and sets it up; false without a template.
    BOOL Create(UINT templateId = 0, CWnd* parent = nullptr);
    void EndDialog(int result); // ends the modal loop with result, or hides a modeless dialog

    virtual BOOL OnInitDialog(); // fills the controls; TRUE puts the focus on the first tab stop
    BOOL UpdateData(BOOL saveAndValidate = TRUE); // runs DoDataExchange in one direction

    CWnd* GetDlgItem(int id) const; // the control numbered id, or null; valid while the window is
    void MapDialogRect(CRect* rect) const; // dialog units to pixels, by the dialog's font

    LRESULT WindowProc(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) override;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();     // UpdateData(TRUE), then EndDialog(IDOK)
    virtual void OnCancel(); // EndDialog(IDCANCEL)
    // A control's notification: runs the command of the control's id through OnCmdMsg.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override; // WM_CLOSE cancels

    DECLARE_MESSAGE_MAP()

private:
    bool CreateDialogWindow();
    void InitDialog();
    DialogWidget* dialogWidget() const;

    UINT m_templateId;
    CWnd* m_pParentWnd;
    int m_nModalResult = -1;
    bool m_ended = false; // EndDialog ran since the window was made
    mutable std::map<int, std::unique_ptr<CWnd>> m_controls; // GetDlgItem's wrappers
};
