#pragma once
// Internal: a block of a client area's content as assistive tools see it: a line of text, which
// the keyboard can be on, or a table named by its caption, whose children are its cells row by
// row, with the names of its rows and columns as headers when it has them.

#include "accessible/ShownItemAccessible.h"

#include <vector>

class BlockAccessible : public ShownItemAccessible, public QAccessibleTableInterface {
public:
    BlockAccessible(ClientWidget* client, int block);
    ~BlockAccessible() override;

    void* interface_cast(QAccessible::InterfaceType type) override;
    bool isValid() const override { return HasBlock(); }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override { return rowCount() * columnCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return IsTable() ? Block().ColumnCount() : 0; }
    int rowCount() const override { return IsTable() ? Block().RowCount() : 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // The header of column INDEX (Horizontal) or row INDEX (Vertical); null where none is.
    QAccessibleInterface* Header(Qt::Orientation orientation, int index) const;
    int HeaderCount(Qt::Orientation orientation) const; // names of columns or rows, or 0
    QString HeaderName(Qt::Orientation orientation, int index) const; // empty where none

protected:
    bool KeyboardPlace(ShownPlace& place) const override;

private:
    bool IsTable() const { return HasBlock() && Block().IsTable(); }
    const std::vector<CString>& HeaderNames(Qt::Orientation orientation) const;

    mutable std::vector<QAccessible::Id> m_cells;         // 0 until a cell is asked for
    mutable std::vector<QAccessible::Id> m_columnHeaders; // likewise
    mutable std::vector<QAccessible::Id> m_rowHeaders;
};
