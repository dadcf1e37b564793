#include "accessible/ToolButtonAccessible.h"

#include "window/CToolBar.h"
#include "window/WindowBinding.h"

#include <QAction>
#include <QToolButton>

ToolButtonAccessible::ToolButtonAccessible(QToolButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

QAccessibleInterface* ToolButtonAccessible::Make(QObject* object) {
    auto* button = qobject_cast<QToolButton*>(object);
    const bool command = button && button->metaObject() == &QToolButton::staticMetaObject &&
                         button->defaultAction() &&
                         dynamic_cast<CToolBar*>(WindowBinding::OwnerOf(button->parentWidget()));
    return command ? new ToolButtonAccessible(button) : nullptr;
}

QString ToolButtonAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
    case QAccessible::Name:
        return button()->text(); // the command's text without its mnemonic
    case QAccessible::Description:
        return button()->toolTip();
    case QAccessible::Accelerator:
        return Shortcut();
    default:
        return QAccessibleWidget::text(kind);
    }
}

void ToolButtonAccessible::doAction(const QString& name) {
    if (name == pressAction() && button()->isEnabled())
        button()->click();
}

QStringList ToolButtonAccessible::keyBindingsForAction(const QString& name) const {
    const QString shortcut = Shortcut();
    return name == pressAction() && !shortcut.isEmpty() ? QStringList{shortcut} : QStringList{};
}

QToolButton* ToolButtonAccessible::button() const {
    return static_cast<QToolButton*>(widget());
}

QString ToolButtonAccessible::Shortcut() const {
    const QAction* action = button()->defaultAction();
    return action ? action->shortcut().toString(QKeySequence::NativeText) : QString();
}
