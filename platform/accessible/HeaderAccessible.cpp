#include "accessible/HeaderAccessible.h"

#include "accessible/BlockAccessible.h"

HeaderAccessible::HeaderAccessible(ClientWidget* client, const BlockAccessible* table, int block,
                                   Qt::Orientation orientation, int index)
    : ShownItemAccessible(client, block), m_table(table), m_orientation(orientation),
      m_index(index) {}

bool HeaderAccessible::isValid() const {
    return m_index < m_table->HeaderCount(m_orientation);
}

QAccessibleInterface* HeaderAccessible::parent() const {
    return const_cast<BlockAccessible*>(m_table);
}

QString HeaderAccessible::text(QAccessible::Text kind) const {
    return kind == QAccessible::Name ? m_table->HeaderName(m_orientation, m_index) : QString();
}

QRect HeaderAccessible::rect() const {
    if (!isValid())
        return {};
    const bool column = m_orientation == Qt::Horizontal;
    QAccessibleInterface* cell = m_table->cellAt(column ? 0 : m_index, column ? m_index : 0);
    return cell ? cell->rect() : QRect();
}

QAccessible::Role HeaderAccessible::role() const {
    return m_orientation == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
}
