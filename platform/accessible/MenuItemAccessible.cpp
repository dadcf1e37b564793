#include "accessible/MenuItemAccessible.h"

#include "object/AfxRes.h"

#include <QAction>
#include <QMenu>
#include <QWindow>

MenuItemAccessible::MenuItemAccessible(QMenu* menu, QAction* action)
    : m_menu(menu), m_action(action) {}

bool MenuItemAccessible::isValid() const {
    return m_menu && m_action;
}

void* MenuItemAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QObject* MenuItemAccessible::object() const {
    return m_action.data();
}

QWindow* MenuItemAccessible::window() const {
    return m_menu ? m_menu->windowHandle() : nullptr;
}

QAccessibleInterface* MenuItemAccessible::parent() const {
    return m_menu ? QAccessible::queryAccessibleInterface(m_menu.data()) : nullptr;
}

QAccessibleInterface* MenuItemAccessible::child(int index) const {
    return index == 0 && childCount() ? QAccessible::queryAccessibleInterface(m_action->menu())
                                      : nullptr;
}

int MenuItemAccessible::childCount() const {
    return isValid() && m_action->menu() ? 1 : 0;
}

int MenuItemAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return childCount() && child && child->object() == m_action->menu() ? 0 : -1;
}

QString WithoutMnemonic(QString text) {
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// A recent file's item names the file as its tooltip does, whole, and as it is: the path's own
// "&" is no mnemonic.
QString MenuItemAccessible::Name() const {
    const QString name = WithoutMnemonic(m_action->text());
    if (!IsRecentFileCommand(m_action->data().toUInt()) || !m_action->isEnabled())
        return name;
    return name.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ') + m_action->toolTip();
}

QString MenuItemAccessible::Shortcut() const {
    return m_action->shortcut().toString(QKeySequence::NativeText);
}

QString MenuItemAccessible::text(QAccessible::Text kind) const {
    if (!isValid())
        return {};
    switch (kind) {
    case QAccessible::Name:
        return m_action->isSeparator() ? QString() : Name();
    case QAccessible::Accelerator:
        return Shortcut();
    default:
        return {};
    }
}

QRect MenuItemAccessible::rect() const {
    if (!isValid())
        return {};
    const QRect area = m_menu->actionGeometry(m_action);
    return QRect(m_menu->mapToGlobal(area.topLeft()), area.size());
}

QAccessible::Role MenuItemAccessible::role() const {
    return isValid() && m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

QAccessible::State MenuItemAccessible::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.invisible = !m_action->isVisible() || !m_menu->isVisible();
    state.disabled = !m_action->isEnabled();
    state.focusable = !m_action->isSeparator();
    state.focused = m_menu->activeAction() == m_action;
    state.hotTracked = state.focused;
    state.checkable = m_action->isCheckable();
    state.checked = m_action->isChecked();
    state.hasPopup = m_action->menu() != nullptr;
    return state;
}

QStringList MenuItemAccessible::actionNames() const {
    if (!isValid() || m_action->isSeparator() || !m_action->isEnabled())
        return {};
    return {m_action->menu() ? showMenuAction() : pressAction()};
}

void MenuItemAccessible::doAction(const QString& name) {
    if (!isValid() || !m_action->isEnabled())
        return;
    if (name == pressAction()) {
        m_menu->hide();
        m_action->trigger();
    } else if (name == showMenuAction()) {
        m_menu->setActiveAction(m_action);
    }
}

// "mnemonic;path;shortcut": the item's letter while its menu is open, no path, and its shortcut.
QStringList MenuItemAccessible::keyBindingsForAction(const QString& name) const {
    // A greyed item still tells its keys, as it shows them.
    if (!isValid() || m_action->isSeparator() ||
        name != (m_action->menu() ? showMenuAction() : pressAction()))
        return {};
    const QKeySequence mnemonic = QKeySequence::mnemonic(m_action->text());
    const QString letter =
        mnemonic.isEmpty() ? QString() : QKeySequence(mnemonic[0].key()).toString();
    const QString shortcut = Shortcut();
    if (letter.isEmpty() && shortcut.isEmpty())
        return {};
    return {letter + QStringLiteral(";;") + shortcut};
}
