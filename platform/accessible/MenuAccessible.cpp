#include "accessible/MenuAccessible.h"

#include "accessible/MenuItemAccessible.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// The menu bar or menu that opens MENU; null for a menu that nothing of ours opens.
QWidget* Opener(const QMenu& menu) {
    for (QObject* object : menu.menuAction()->associatedObjects()) {
        if (qobject_cast<QMenuBar*>(object) || qobject_cast<QMenu*>(object))
            return static_cast<QWidget*>(object);
    }
    return nullptr;
}

bool IsFramesMenu(const QMenu& menu) {
    for (const QWidget* opener = Opener(menu); opener;) {
        if (const auto* bar = qobject_cast<const QMenuBar*>(opener))
            return qobject_cast<const QMainWindow*>(bar->parentWidget()) != nullptr;
        opener = Opener(*static_cast<const QMenu*>(opener));
    }
    return false;
}

} // namespace

MenuAccessible::MenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

// An item whose action went first went with it: Qt drops an interface with its object.
MenuAccessible::~MenuAccessible() {
    for (const auto& [action, id] : m_items)
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* MenuAccessible::Make(QObject* object) {
    auto* menu = qobject_cast<QMenu*>(object);
    return menu && IsFramesMenu(*menu) ? new MenuAccessible(menu) : nullptr;
}

QMenu* MenuAccessible::menu() const {
    return static_cast<QMenu*>(widget());
}

QAccessibleInterface* MenuAccessible::Item(QAction* action) const {
    QAccessible::Id& id = m_items[action];
    if (!id || !QAccessible::accessibleInterface(id))
        id = QAccessible::registerAccessibleInterface(new MenuItemAccessible(menu(), action));
    return QAccessible::accessibleInterface(id);
}

int MenuAccessible::childCount() const {
    return static_cast<int>(menu()->actions().size());
}

QAccessibleInterface* MenuAccessible::child(int index) const {
    const QList<QAction*> actions = menu()->actions();
    return index >= 0 && index < actions.size() ? Item(actions[index]) : nullptr;
}

int MenuAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* action = child ? qobject_cast<const QAction*>(child->object()) : nullptr;
    return action && child->role() != QAccessible::PopupMenu
               ? static_cast<int>(menu()->actions().indexOf(action))
               : -1;
}

QAccessibleInterface* MenuAccessible::childAt(int x, int y) const {
    QAction* action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
    return action ? Item(action) : nullptr;
}

QAccessibleInterface* MenuAccessible::focusChild() const {
    QAction* action = menu()->activeAction();
    return action ? Item(action) : nullptr;
}

// The item that opens it, as Qt has it, so a screen reader reads the way to it.
QAccessibleInterface* MenuAccessible::parent() const {
    QWidget* opener = Opener(*menu());
    if (!opener)
        return QAccessibleWidget::parent();
    QAccessibleInterface* openerInterface = QAccessible::queryAccessibleInterface(opener);
    const int index = static_cast<int>(opener->actions().indexOf(menu()->menuAction()));
    QAccessibleInterface* item = openerInterface ? openerInterface->child(index) : nullptr;
    return item ? item : openerInterface;
}

QString MenuAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name)
        return WithoutMnemonic(menu()->title());
    return QAccessibleWidget::text(kind);
}
