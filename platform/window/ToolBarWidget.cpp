#include "window/ToolBarWidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWindow>

namespace {

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

ToolBarWidget::ToolBarWidget(CWnd* owner, QMainWindow* window, Qt::ToolBarArea area)
    : QToolBar(window), WindowBinding(owner), m_window(window), m_dockedArea(area) {
    connect(this, &QToolBar::topLevelChanged, this, [this](bool floating) {
        if (!floating)
            m_dockedArea = m_window->toolBarArea(this);
    });
}

bool ToolBarWidget::event(QEvent* event) {
    if (isFloating()) {
        switch (event->type()) {
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                Dock();
                return true;
            }
            break;
        case QEvent::ShortcutOverride: // the key is ours, not the shortcut it may also be
            if (MenuByMnemonic(*static_cast<QKeyEvent*>(event))) {
                event->accept();
                return true;
            }
            break;
        case QEvent::KeyPress:
            if (QAction* menu = MenuByMnemonic(*static_cast<QKeyEvent*>(event))) {
                m_window->menuBar()->setActiveAction(menu);
                return true;
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            if (OnWayland() && MoveThroughCompositor(*event))
                return true;
            break;
        default:
            break;
        }
    }
    return QToolBar::event(event);
}

// The main window's menu shortcuts belong to its own window; the floating bar is another.
QAction* ToolBarWidget::MenuByMnemonic(const QKeyEvent& key) const {
    if (key.modifiers() != Qt::AltModifier || !m_window->menuBar())
        return nullptr;
    const QKeySequence pressed(key.modifiers() | key.key());
    for (QAction* action : m_window->menuBar()->actions()) {
        if (action->isVisible() && action->isEnabled() && action->menu() &&
            QKeySequence::mnemonic(action->text()) == pressed)
            return action;
    }
    return nullptr;
}

// Qt moves a floating bar by placing its window, which a Wayland compositor does not allow.
bool ToolBarWidget::MoveThroughCompositor(const QEvent& event) {
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        m_pressed = mouse.button() == Qt::LeftButton;
        m_pressedAt = mouse.position().toPoint();
        return m_pressed;
    case QEvent::MouseMove:
        if (!m_pressed || (mouse.position().toPoint() - m_pressedAt).manhattanLength() <
                              QApplication::startDragDistance())
            return m_pressed;
        m_pressed = false;
        if (QWindow* handle = windowHandle())
            handle->startSystemMove();
        return true;
    default:
        m_pressed = false;
        return false;
    }
}

void ToolBarWidget::Dock() {
    m_window->addToolBar(m_dockedArea, this);
    show();
}
