/*
 * Runs a dialog over a DialogWidget built from its template, modally or modeless. Both ways go
 * through CreateDialogWindow and then InitDialog, where OnInitDialog fills the controls. Clicks,
 * Escape and the close box come back as command ids through OnCommand and the message map; OnOK
 * and OnCancel lead to EndDialog, which stores the result that DoModal returns.
 */
#include "dialog/CDialog.h"

#include "dialog/DialogWidget.h"
#include "window/CWinThread.h"

#include <QPointer>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

namespace {

// GetDlgItem's answer: a window object that refers to a control it does not own.
class ControlWnd : public CWnd {
public:
    explicit ControlWnd(QWidget* control) { AttachWidget(control); }
    // The control belongs to the dialog's window, so the wrapper lets go of it before the base
    // destructor runs.
    ~ControlWnd() override { AttachWidget(nullptr); }
};

// The window a dialog belongs to: its parent's top-level window, or the main window.
QWidget* OwnerWidget(const CWnd* parent) {
    if (!parent)
        parent = AfxGetMainWnd();
    QWidget* widget = parent ? parent->GetSafeWidget() : nullptr;
    return widget ? widget->window() : nullptr;
}

} // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() {
    m_controls.clear();
}

INT_PTR CDialog::DoModal() {
    if (!CreateDialogWindow())
        return -1;
    InitDialog();
    // Handlers that run inside exec() may destroy the window; the pointer is null then, and
    // DestroyWindow is not called a second time.
    QPointer<QDialog> window = dialogWidget();
    // OnInitDialog may already have called EndDialog. Its done() came before the loop, so exec()
    // would show a dialog that has already ended.
    if (!m_ended)
        window->exec();
    if (window)
        DestroyWindow();
    return m_nModalResult;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    if (templateId != 0)
        m_templateId = templateId;
    if (parent)
        m_pParentWnd = parent;
    if (!CreateDialogWindow())
        return FALSE;
    InitDialog();
    return TRUE;
}

bool CDialog::CreateDialogWindow() {
    const DialogTemplate* dialogTemplate = AfxFindDialogTemplate(m_templateId);
    if (!dialogTemplate || GetSafeWidget())
        return false;
    AttachWidget(new DialogWidget(this, *dialogTemplate, OwnerWidget(m_pParentWnd)));
    // The same object can be shown again, so the result and the end of an earlier run must not
    // carry over.
    m_nModalResult = -1;
    m_ended = false;
    return true;
}

void CDialog::InitDialog() {
    if (OnInitDialog())
        dialogWidget()->focusFirstTabStop();
}

void CDialog::EndDialog(int result) {
    m_nModalResult = result;
    m_ended = true;
    if (DialogWidget* window = dialogWidget())
        window->done(result);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

CWnd* CDialog::GetDlgItem(int id) const {
    const DialogWidget* window = dialogWidget();
    QWidget* control = window ? window->control(id) : nullptr;
    if (!control)
        return nullptr;
    std::unique_ptr<CWnd>& wrapper = m_controls[id];
    // Repeated calls give the same wrapper, until the id stands for another widget, as after the
    // window was made anew.
    if (!wrapper || wrapper->GetSafeWidget() != control)
        wrapper = std::make_unique<ControlWnd>(control);
    return wrapper.get();
}

void CDialog::MapDialogRect(CRect* rect) const {
    const DialogWidget* window = dialogWidget();
    if (!window)
        return;
    const QRect pixels = window->toPixels(rect->left, rect->top, rect->Width(), rect->Height());
    *rect = CRect(pixels.left(), pixels.top(), pixels.left() + pixels.width(),
                  pixels.top() + pixels.height());
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM) {
    return OnCmdMsg(static_cast<UINT>(wParam & 0xFFFF));
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND)
        return OnCommand(wParam, lParam);
    // The wrappers refer to the window's controls, so they go first; pointers from GetDlgItem end
    // here.
    if (message == WM_DESTROY)
        m_controls.clear();
    return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The close box takes the way of the Cancel button, so an override of OnCancel sees both.
    if (message == WM_CLOSE)
        return OnCommand(IDCANCEL, 0);
    return CWnd::DefWindowProc(message, wParam, lParam);
}

DialogWidget* CDialog::dialogWidget() const {
    return static_cast<DialogWidget*>(GetSafeWidget());
}
