#include "accessible/BlockAccessible.h"

#include "accessible/AccessibleEvents.h"
#include "accessible/CellAccessible.h"
#include "accessible/HeaderAccessible.h"
#include "object/QtText.h"
#include "window/ClientWidget.h"

namespace {

QRect ToQRect(const CRect& rect) {
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

} // namespace

BlockAccessible::BlockAccessible(ClientWidget* client, int block)
    : ShownItemAccessible(client, block) {}

BlockAccessible::~BlockAccessible() {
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
    return columns && index >= 0 ? cellAt(index / columns, index % columns) : nullptr;
}

int BlockAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child || child->parent() != this)
        return -1;
    const auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    return cell ? cell->rowIndex() * columnCount() + cell->columnIndex() : -1;
}

QString BlockAccessible::text(QAccessible::Text kind) const {
    return kind == QAccessible::Name && HasBlock() ? ToQString(Block().caption.text) : QString();
}

QRect BlockAccessible::rect() const {
    if (!HasBlock())
        return {};
    QRect area = ToQRect(Block().caption.rect);
    for (const auto& row : Block().rows) {
        for (const ShownText& cell : row)
            area |= ToQRect(cell.rect);
    }
    return QRect(Client()->mapToGlobal(area.topLeft()), area.size());
}

QAccessible::Role BlockAccessible::role() const {
    return IsTable() ? QAccessible::Table : QAccessible::StaticText;
}

QAccessibleInterface* BlockAccessible::cellAt(int row, int column) const {
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return nullptr;
    m_cells.resize(static_cast<std::size_t>(childCount()));
    return MadeOnce(m_cells[static_cast<std::size_t>(row * columnCount() + column)],
                    [&] { return new CellAccessible(Client(), this, BlockIndex(), row, column); });
}

QString BlockAccessible::HeaderName(const std::vector<CString>& names, int index) {
    return index >= 0 && index < static_cast<int>(names.size())
               ? ToQString(names[static_cast<std::size_t>(index)])
               : QString();
}

QString BlockAccessible::columnDescription(int column) const {
    return IsTable() ? HeaderName(Block().columnHeaders, column) : QString();
}

QString BlockAccessible::rowDescription(int row) const {
    return IsTable() ? HeaderName(Block().rowHeaders, row) : QString();
}

QAccessibleInterface* BlockAccessible::Header(Qt::Orientation orientation, int index) const {
    if (!IsTable())
        return nullptr;
    const bool column = orientation == Qt::Horizontal;
    const std::vector<CString>& names = column ? Block().columnHeaders : Block().rowHeaders;
    if (index < 0 || index >= static_cast<int>(names.size()))
        return nullptr;
    std::vector<QAccessible::Id>& ids = column ? m_columnHeaders : m_rowHeaders;
    ids.resize(names.size());
    return MadeOnce(ids[static_cast<std::size_t>(index)], [&] {
        return new HeaderAccessible(Client(), this, BlockIndex(), orientation, index);
    });
}

bool BlockAccessible::KeyboardPlace(ShownPlace& place) const {
    place = {BlockIndex(), 0, 0};
    return !IsTable();
}
