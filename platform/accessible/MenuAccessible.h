#pragma once
// Internal: how assistive tools see a menu of our frames: a popup menu whose children are its
// items (MenuItemAccessible), one for each of its actions in order, as Qt counts them when it
// tells tools which item is current.

#include <QAccessibleWidget>

#include <map>

class QAction;
class QMenu;

class MenuAccessible : public QAccessibleWidget {
public:
    explicit MenuAccessible(QMenu* menu);
    ~MenuAccessible() override;

    static QAccessibleInterface* Make(QObject* object); // for a menu of a frame's menu bar

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text kind) const override;

private:
    QMenu* menu() const;
    QAccessibleInterface* Item(QAction* action) const;

    mutable std::map<const QAction*, QAccessible::Id> m_items;
};
