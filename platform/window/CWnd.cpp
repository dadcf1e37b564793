/*
 * Joins a window object to its Qt widget, whichever of the two dies first. Deleting the object
 * deletes the widget, while destroying the widget comes back through OnWidgetDestroyed, which
 * sends WM_DESTROY and ends in PostNcDestroy. Messages enter at WindowProc, which tries
 * DispatchWindowMessage and falls back to DefWindowProc. m_widget is null before AttachWidget and
 * after destruction, and the methods that use it then do nothing or return an empty value.
 */
#include "window/CWnd.h"

#include "object/QtText.h"
#include "window/CWinThread.h"
#include "window/ClientWidget.h"
#include "window/ValueLabel.h"
#include "window/WindowBinding.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace {

// A control's window text is what it shows; a top-level window's is its caption.
QString WidgetText(const QWidget& widget) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        return edit->text();
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        return group->title();
    return widget.windowTitle();
}

void SetWidgetText(QWidget& widget, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(&widget))
        edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(&widget))
        SetLabelText(*label, text);
    else if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(&widget))
        group->setTitle(text);
    else
        widget.setWindowTitle(text);
}

} // namespace

CWnd::~CWnd() {
    if (QWidget* widget = std::exchange(m_widget, nullptr)) {
        // Detached first, so that the delete does not report to an object whose derived part is
        // already gone.
        if (auto* binding = dynamic_cast<WindowBinding*>(widget))
            binding->Detach();
        delete widget;
    }
}

void CWnd::AttachWidget(QWidget* widget) {
    m_widget = widget;
}

void CWnd::OnWidgetDestroyed() {
    // WM_DESTROY goes out while m_widget is still set; PostNcDestroy comes last because an
    // override may delete this object.
    WindowProc(WM_DESTROY);
    m_widget = nullptr;
    // Only the main window ends the message loop, and its pointer is cleared so that
    // AfxGetMainWnd() does not return a dead window.
    if (CWinThread* thread = AfxGetThread(); thread && thread->m_pMainWnd == this) {
        thread->m_pMainWnd = nullptr;
        QCoreApplication::quit();
    }
    PostNcDestroy();
}

QWidget* CWnd::GetClientWidget() const {
    return m_widget;
}

BOOL CWnd::IsContentWanted() const {
    const auto* client = dynamic_cast<const ClientWidget*>(GetClientWidget());
    return client && client->ContentWanted();
}

void CWnd::SetShownContent(ShownContent content) {
    if (auto* client = dynamic_cast<ClientWidget*>(GetClientWidget()))
        client->SetContent(std::move(content));
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) {
    return TRUE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // A handler that takes the message replaces the default, so a WM_CLOSE handler decides whether
    // the window is destroyed.
    if (DispatchWindowMessage(message, wParam, lParam, result))
        return result;
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM, LPARAM) {
    if (message == WM_CLOSE)
        DestroyWindow();
    return 0;
}

BOOL CWnd::ShowWindow(int showCommand) {
    if (!m_widget)
        return FALSE;
    // Read before the change, because the result tells whether the window was visible earlier, not
    // whether the call worked.
    const BOOL wasVisible = m_widget->isVisible();
    switch (showCommand) {
    case SW_HIDE:
        m_widget->hide();
        break;
    case SW_SHOWMAXIMIZED:
        m_widget->showMaximized();
        break;
    case SW_MINIMIZE:
        m_widget->showMinimized();
        break;
    default:
        m_widget->show();
        break;
    }
    return wasVisible;
}

void CWnd::UpdateWindow() {
    // repaint() paints at once, while update() in Invalidate leaves painting to the event loop and
    // lets Qt merge requests.
    if (QWidget* client = GetClientWidget(); client && client->isVisible())
        client->repaint();
}

void CWnd::Invalidate(BOOL) {
    if (QWidget* client = GetClientWidget())
        client->update();
}

BOOL CWnd::DestroyWindow() {
    if (!m_widget)
        return FALSE;
    delete m_widget; // its binding reports back through OnWidgetDestroyed
    // This object may already be deleted here, so no member is read after the delete.
    return TRUE;
}

BOOL CWnd::IsWindowVisible() const {
    return m_widget && m_widget->isVisible();
}

void CWnd::GetClientRect(CRect* rect) const {
    const QWidget* client = GetClientWidget();
    *rect = client ? CRect(0, 0, client->width(), client->height()) : CRect();
}

void CWnd::SetWindowText(LPCTSTR text) {
    if (m_widget)
        SetWidgetText(*m_widget, ToQString(text));
}

void CWnd::GetWindowText(CString& text) const {
    text = GetWindowText();
}

CString CWnd::GetWindowText() const {
    return m_widget ? FromQString(WidgetText(*m_widget)) : CString();
}
