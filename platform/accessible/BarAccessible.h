#pragma once
// Internal: how assistive tools see the control bars (toolbar and status bar) and print
// preview's bar, named by their titles where they have one ("Toolbar", "Print preview"; a
// status bar is called what it is by its role): their buttons,
// separators (as separators) and panes as they show, without what is hidden (the toolbar's
// extension button while every button fits, an indicator whose key is off) or only decorates
// (the status bar's size grip).

#include <QAccessibleWidget>

class BarAccessible : public QAccessibleWidget {
public:
    BarAccessible(QWidget* bar, QAccessible::Role role);

    static QAccessibleInterface* Make(QObject* object);          // for a bar of ours
    static QAccessibleInterface* MakeSeparator(QObject* object); // for a separator in one

    QString text(QAccessible::Text kind) const override; // named by its title
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QWidget*> Shown() const;
};
