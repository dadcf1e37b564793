#pragma once
// Internal: an item of one of our menus as assistive tools see it, as Qt shows a menu item,
// with two differences. Its key binding is told in the form screen readers take apart,
// "mnemonic;path;shortcut" (Qt tells the shortcut alone, which Orca takes for the path to the
// item and does not say). A recent file's item is named by the whole path it opens, where the
// menu shows a shortened one.

#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QMenu;

// A menu's text as it reads: "&&" shows one "&", and a lone "&" marks the mnemonic.
QString WithoutMnemonic(QString text);

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QMenu* menu, QAction* action);

    void* interface_cast(QAccessible::InterfaceType type) override;
    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

private:
    QString Name() const;
    QString Shortcut() const;

    QPointer<QMenu> m_menu;
    QPointer<QAction> m_action;
};
