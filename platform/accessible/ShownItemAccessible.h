#pragma once
// Internal: what the parts of a client area's content (lines, tables, cells, headers) share as
// assistive tools see them: a place in an area that may go away before they do, read-only, and
// reached by the keyboard where it can take it.

#include "window/ShownContent.h"

#include <QAccessibleInterface>
#include <QPointer>

class ClientWidget;

class ShownItemAccessible : public QAccessibleInterface {
public:
    ShownItemAccessible(ClientWidget* client, int block);

    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    void setText(QAccessible::Text, const QString&) override {}
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::State state() const override;

    // A leaf, as cells and headers are; a table has its cells.
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

protected:
    bool HasBlock() const; // the area is there and still shows the block
    const ShownBlock& Block() const;
    QRect OnScreen(const QRect& rect) const; // from the area's coordinates
    ClientWidget* Client() const;
    int BlockIndex() const { return m_block; }

    // The place the keyboard takes on this item; none for an item it does not reach.
    virtual bool KeyboardPlace(ShownPlace&) const { return false; }

private:
    QPointer<ClientWidget> m_client;
    int m_block;
};
