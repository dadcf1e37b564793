/*
 * Reads one table cell's text, area and headers live from the block's content, keeping only its
 * row and column. Each query first checks isValid(), which asks the table for its current size.
 * The table owns the cell and deletes it in its own destructor, so the plain pointer to it holds
 * for the cell's life.
 */
#include "accessible/CellAccessible.h"

#include "accessible/BlockAccessible.h"
#include "object/QtRect.h"
#include "object/QtText.h"
#include "window/ClientWidget.h"

CellAccessible::CellAccessible(ClientWidget* client, const BlockAccessible* table, int block,
                               int row, int column)
    : ShownItemAccessible(client, block), m_table(table), m_row(row), m_column(column) {}

void* CellAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

void CellAccessible::doAction(const QString& name) {
    // Set-focus is the one action offered; any other name is ignored, as is a cell the table no
    // longer has.
    if (name == setFocusAction() && isValid() && Client())
        Client()->FocusPlace({BlockIndex(), m_row, m_column});
}

bool CellAccessible::isValid() const {
    // Both counts are 0 once the block is gone or is no longer a table, so even row 0, column 0
    // fails then.
    return m_table->rowCount() > m_row && m_table->columnCount() > m_column;
}

QAccessibleInterface* CellAccessible::parent() const {
    return const_cast<BlockAccessible*>(m_table);
}

QAccessibleInterface* CellAccessible::table() const {
    return parent();
}

QString CellAccessible::text(QAccessible::Text kind) const {
    return kind == QAccessible::Name && isValid() ? ToQString(Shown().text) : QString();
}

QRect CellAccessible::rect() const {
    return isValid() ? OnScreen(ToQRect(Shown().rect)) : QRect();
}

QList<QAccessibleInterface*> CellAccessible::columnHeaderCells() const {
    QAccessibleInterface* header = isValid() ? m_table->Header(Qt::Horizontal, m_column) : nullptr;
    return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
}

QList<QAccessibleInterface*> CellAccessible::rowHeaderCells() const {
    QAccessibleInterface* header = isValid() ? m_table->Header(Qt::Vertical, m_row) : nullptr;
    return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
}

bool CellAccessible::KeyboardPlace(ShownPlace& place) const {
    place = {BlockIndex(), m_row, m_column};
    return isValid();
}

const ShownText& CellAccessible::Shown() const {
    // Indexes without a check of its own: callers must have seen isValid() return true.
    return Block().rows[static_cast<std::size_t>(m_row)][static_cast<std::size_t>(m_column)];
}
