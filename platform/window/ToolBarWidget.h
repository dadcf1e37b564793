#pragma once
// The widget of a CToolBar: Qt's toolbar, which Qt lets the user drag off to float and dock
// again, with what a floating bar needs beyond that. Double-clicking the floating bar's own
// area (its gripper, as a title) docks it again on the side it came from. Alt and a menu's
// mnemonic open that menu of the main window while the floating bar has the focus. On Wayland,
// where a program cannot place its windows, dragging the floating bar asks the compositor to
// move it (Qt's startSystemMove).

#include "window/WindowBinding.h"

#include <QPoint>
#include <QToolBar>

class CWnd;
class QAction;
class QKeyEvent;
class QMainWindow;

class ToolBarWidget : public QToolBar, public WindowBinding {
public:
    ToolBarWidget(CWnd* owner, QMainWindow* window, Qt::ToolBarArea area);

protected:
    bool event(QEvent* event) override;

private:
    QAction* MenuByMnemonic(const QKeyEvent& key) const; // the menu Alt+key opens, if any
    bool MoveThroughCompositor(const QEvent& event);
    void Dock();

    QMainWindow* m_window;
    Qt::ToolBarArea m_dockedArea; // where a double-click docks the floating bar
    QPoint m_pressedAt;           // where the left button went down on the floating bar
    bool m_pressed = false;
};
