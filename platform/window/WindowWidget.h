#pragma once
// Internal: the widget of a child window that owns its CWnd, such as a view: a client area
// whose messages go to that CWnd, and whose destruction is reported to it.

#include "window/ClientWidget.h"
#include "window/WindowBinding.h"

class WindowWidget : public ClientWidget, public WindowBinding {
public:
    WindowWidget(CWnd* owner, QWidget* parent)
        : ClientWidget(nullptr, parent), WindowBinding(owner) {}
};
