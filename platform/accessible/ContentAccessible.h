#pragma once
// Internal: how assistive tools see a window's client area: after any child widgets, what its
// last paint showed (ShownContent), each line as a static text and each table as a table of
// cells named by its caption. The area asks for a paint when a tool first looks, so nothing is
// kept while none does. While the area has the focus, the focus that tools are told of is the
// line or cell the keyboard is on.

#include <QAccessibleWidget>
#include <QMetaObject>

#include <vector>

class ClientWidget;

class ContentAccessible : public QAccessibleWidget {
public:
    explicit ContentAccessible(ClientWidget* client);
    ~ContentAccessible() override;

    static QAccessibleInterface* Make(QObject* object);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessible::State state() const override;

private:
    ClientWidget* client() const;
    int widgetChildCount() const { return QAccessibleWidget::childCount(); }
    QAccessibleInterface* Block(int block) const;
    QAccessibleInterface* KeyboardItem() const; // the line or cell the keyboard is on

    void Forget();   // before the content changes: tools drop what they hold of it
    void Announce(); // after it changed: tools learn the new blocks
    void TellFocus();

    mutable std::vector<QAccessible::Id> m_blocks; // 0 until a block is asked for
    std::vector<QMetaObject::Connection> m_connections;
};
