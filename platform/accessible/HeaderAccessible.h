#pragma once
// Internal: the name of a row or a column of a table in a client area's content, as the header
// its cells report. Headers are not drawn, so they have no place of their own on the screen:
// a row's is its first cell's, a column's its top cell's.

#include "accessible/ShownItemAccessible.h"

class BlockAccessible;

class HeaderAccessible : public ShownItemAccessible {
public:
    HeaderAccessible(ClientWidget* client, const BlockAccessible* table, int block,
                     Qt::Orientation orientation, int index);

    bool isValid() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;

private:
    const BlockAccessible* m_table;
    Qt::Orientation m_orientation;
    int m_index;
};
