#pragma once
// Internal: how assistive tools see a toolbar's buttons. A button is named by its command's
// text, as Qt names it, and reports its command's shortcut as the key that presses it; Qt
// would report the button's own shortcut, which stays empty because the command's action
// already holds the key.

#include <QAccessibleWidget>

class QToolButton;

class ToolButtonAccessible : public QAccessibleWidget {
public:
    explicit ToolButtonAccessible(QToolButton* button);

    // For a command's button on one of our toolbars; null for any other, such as the toolbar's
    // own extension button, which Qt also asks about under its base class's name.
    static QAccessibleInterface* Make(QObject* object);

    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

private:
    QToolButton* button() const;
    QString Shortcut() const;
};
