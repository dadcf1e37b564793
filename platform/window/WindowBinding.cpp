#include "window/WindowBinding.h"

#include <QWidget>

WindowBinding::~WindowBinding() {
    if (CWnd* owner = m_owner) {
        m_owner = nullptr;
        owner->OnWidgetDestroyed();
    }
}

CWnd* WindowBinding::OwnerOf(const QWidget* widget) {
    const auto* binding = dynamic_cast<const WindowBinding*>(widget);
    return binding ? binding->owner() : nullptr;
}

LRESULT WindowBinding::Deliver(const QWidget* widget, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* owner = OwnerOf(widget);
    return owner ? owner->WindowProc(message, wParam, lParam) : 0;
}
