#pragma once
// Internal: the tie between a widget made by the layer and its CWnd. Every such widget class
// inherits it after its Qt base, so its destructor runs while the widget and its children still
// exist, and tells the owner its window is gone.

#include "window/CWnd.h"

class QWidget;

class WindowBinding {
public:
    explicit WindowBinding(CWnd* owner) : m_owner(owner) {}
    virtual ~WindowBinding();
    WindowBinding(const WindowBinding&) = delete;
    WindowBinding& operator=(const WindowBinding&) = delete;

    CWnd* owner() const { return m_owner; }
    void Detach() { m_owner = nullptr; } // the owner is going first; tell it nothing

    static CWnd* OwnerOf(const QWidget* widget);
    // Sends a message to the owner of widget, if it still has one.
    static LRESULT Deliver(const QWidget* widget, UINT message, WPARAM wParam = 0,
                           LPARAM lParam = 0);

private:
    CWnd* m_owner;
};
