/*
 * Answers for one block from the client area's current content, and makes its cells and headers
 * only when asked for. Each is registered once and kept by id at its position, so repeated calls
 * to cellAt() or Header() return the same object. Whether the block is a line or a table is
 * decided anew on each call through IsTable(), which also fails once the block is gone; row,
 * column and header counts are then 0.
 */
#include "accessible/BlockAccessible.h"

#include "accessible/AccessibleEvents.h"
#include "accessible/CellAccessible.h"
#include "accessible/HeaderAccessible.h"
#include "object/QtRect.h"
#include "object/QtText.h"
#include "window/ClientWidget.h"

BlockAccessible::BlockAccessible(ClientWidget* client, int block)
    : ShownItemAccessible(client, block) {}

BlockAccessible::~BlockAccessible() {
    // Cells keep a plain pointer to this table, so they must go before it does.
    DeleteInterfaces(m_cells);
    DeleteInterfaces(m_columnHeaders);
    DeleteInterfaces(m_rowHeaders);
}

void* BlockAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::TableInterface && IsTable()
               ? static_cast<QAccessibleTableInterface*>(this)
               : nullptr;
}

QAccessibleInterface* BlockAccessible::parent() const {
    return Client() ? QAccessible::queryAccessibleInterface(Client()) : nullptr;
}

QAccessibleInterface* BlockAccessible::child(int index) const {
    const int columns = columnCount();
    // Cells are numbered row by row: with 3 columns, index 7 is row 2, column 1. A line of text
    // has 0 columns, which is tested first to avoid dividing by zero.
    return columns && index >= 0 ? cellAt(index / columns, index % columns) : nullptr;
}

int BlockAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child || child->parent() != this)
        return -1;
    const auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    // The reverse of child(): row 2, column 1 of 3 columns gives 7.
    return cell ? cell->rowIndex() * columnCount() + cell->columnIndex() : -1;
}

QString BlockAccessible::text(QAccessible::Text kind) const {
    return kind == QAccessible::Name && HasBlock() ? ToQString(Block().caption.text) : QString();
}

QRect BlockAccessible::rect() const {
    if (!HasBlock())
        return {};
    // Starts from the caption and grows to take in each cell; OnScreen() is applied once, to the
    // whole.
    QRect area = ToQRect(Block().caption.rect);
    for (const auto& row : Block().rows) {
        for (const ShownText& cell : row)
            area |= ToQRect(cell.rect);
    }
    return OnScreen(area);
}

QAccessible::Role BlockAccessible::role() const {
    return IsTable() ? QAccessible::Table : QAccessible::StaticText;
}

QAccessibleInterface* BlockAccessible::cellAt(int row, int column) const {
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return nullptr;
    // New entries are 0, which MadeOnce takes as not yet made; ids already there keep their
    // positions.
    m_cells.resize(static_cast<std::size_t>(childCount()));
    return MadeOnce(m_cells[static_cast<std::size_t>(row * columnCount() + column)],
                    [&] { return new CellAccessible(Client(), this, BlockIndex(), row, column); });
}

const std::vector<CString>& BlockAccessible::HeaderNames(Qt::Orientation orientation) const {
    // The result is a reference, so the empty list has to outlive the call.
    static const std::vector<CString> kNone;
    if (!IsTable())
        return kNone;
    return orientation == Qt::Horizontal ? Block().columnHeaders : Block().rowHeaders;
}

int BlockAccessible::HeaderCount(Qt::Orientation orientation) const {
    return static_cast<int>(HeaderNames(orientation).size());
}

QString BlockAccessible::HeaderName(Qt::Orientation orientation, int index) const {
    return index >= 0 && index < HeaderCount(orientation)
               ? ToQString(HeaderNames(orientation)[static_cast<std::size_t>(index)])
               : QString();
}

QString BlockAccessible::columnDescription(int column) const {
    return HeaderName(Qt::Horizontal, column);
}

QString BlockAccessible::rowDescription(int row) const {
    return HeaderName(Qt::Vertical, row);
}

QAccessibleInterface* BlockAccessible::Header(Qt::Orientation orientation, int index) const {
    if (index < 0 || index >= HeaderCount(orientation))
        return nullptr;
    std::vector<QAccessible::Id>& ids =
        orientation == Qt::Horizontal ? m_columnHeaders : m_rowHeaders;
    ids.resize(static_cast<std::size_t>(HeaderCount(orientation)));
    return MadeOnce(ids[static_cast<std::size_t>(index)], [&] {
        return new HeaderAccessible(Client(), this, BlockIndex(), orientation, index);
    });
}

bool BlockAccessible::KeyboardPlace(ShownPlace& place) const {
    // A line is addressed as row 0, column 0 of its block. For a table the place is filled in too,
    // but false says that the keyboard is on a cell, not on the table.
    place = {BlockIndex(), 0, 0};
    return !IsTable();
}
