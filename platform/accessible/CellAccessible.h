#pragma once
// Internal: a cell of a table in a client area's content, as assistive tools see it: its text,
// its row and column, the headers of both when the table names them, and the keyboard's place
// when it is on the cell. A tool that moves through the table itself (Orca's table navigation)
// gives the cell the focus, and the keyboard's place goes with it.

#include "accessible/ShownItemAccessible.h"

class BlockAccessible;

class CellAccessible : public ShownItemAccessible,
                       public QAccessibleTableCellInterface,
                       public QAccessibleActionInterface {
public:
    CellAccessible(ClientWidget* client, const BlockAccessible* table, int block, int row,
                   int column);

    void* interface_cast(QAccessible::InterfaceType type) override;
    bool isValid() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

    QStringList actionNames() const override { return {setFocusAction()}; }
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    bool KeyboardPlace(ShownPlace& place) const override;

private:
    const ShownText& Shown() const;

    const BlockAccessible* m_table;
    int m_row;
    int m_column;
};
