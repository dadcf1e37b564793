#include "window/ToolButtonAccessible.h"

#include "window/CToolBar.h"
#include "window/WindowBinding.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QToolButton>

namespace {

class ToolButtonAccessible : public QAccessibleWidget {
public:
    explicit ToolButtonAccessible(QToolButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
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

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& name) override {
        if (name == pressAction() && button()->isEnabled())
            button()->click();
    }

    QStringList keyBindingsForAction(const QString& name) const override {
        const QString shortcut = Shortcut();
        return name == pressAction() && !shortcut.isEmpty() ? QStringList{shortcut} : QStringList{};
    }

private:
    QToolButton* button() const { return static_cast<QToolButton*>(widget()); }

    QString Shortcut() const {
        const QAction* action = button()->defaultAction();
        return action ? action->shortcut().toString(QKeySequence::NativeText) : QString();
    }
};

// A command's button on one of our toolbars; not the toolbar's own extension button, which
// Qt also asks about under its base class's name.
bool IsCommandButton(const QObject& object) {
    const auto* button = qobject_cast<const QToolButton*>(&object);
    return button && button->metaObject() == &QToolButton::staticMetaObject &&
           button->defaultAction() &&
           dynamic_cast<CToolBar*>(WindowBinding::OwnerOf(button->parentWidget()));
}

QAccessibleInterface* MakeToolButtonAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("QToolButton") || !object || !IsCommandButton(*object))
        return nullptr;
    return new ToolButtonAccessible(static_cast<QToolButton*>(object));
}

} // namespace

void InstallToolButtonAccessible() {
    QAccessible::installFactory(MakeToolButtonAccessible); // Qt keeps a factory once
}
