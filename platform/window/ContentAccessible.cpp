#include "window/ContentAccessible.h"

#include "object/QtText.h"
#include "window/ClientWidget.h"

#include <QPointer>
#include <QWindow>

namespace {

QRect ToQRect(const CRect& rect) {
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

// Where a text of the client area is on the screen.
QRect OnScreen(const ClientWidget& client, const CRect& rect) {
    return QRect(client.mapToGlobal(QPoint(rect.left, rect.top)),
                 QSize(rect.Width(), rect.Height()));
}

void Tell(QAccessibleInterface* interface, QAccessible::Event kind) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(interface, kind);
    QAccessible::updateAccessibility(&event);
}

void Delete(std::vector<QAccessible::Id>& ids) {
    for (QAccessible::Id id : ids) {
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
    ids.clear();
}

// What blocks and cells share: a place in a client area that may go away before them.
class ShownItem : public QAccessibleInterface {
public:
    explicit ShownItem(ClientWidget* client) : m_client(client) {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_client ? m_client->window()->windowHandle() : nullptr;
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !m_client || !m_client->isVisible();
        return state;
    }

protected:
    QPointer<ClientWidget> m_client;
};

class BlockAccessible;

class CellAccessible : public ShownItem, public QAccessibleTableCellInterface {
public:
    CellAccessible(ClientWidget* client, const BlockAccessible* table, int block, int row,
                   int column)
        : ShownItem(client), m_table(table), m_block(block), m_row(row), m_column(column) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }
    bool isValid() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name && isValid() ? ToQString(shown().text) : QString();
    }
    QRect rect() const override { return isValid() ? OnScreen(*m_client, shown().rect) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Cell; }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    const ShownText& shown() const { return m_client->Content()[m_block].rows[m_row][m_column]; }

    const BlockAccessible* m_table;
    int m_block;
    int m_row;
    int m_column;
};

// A line of text, or a table named by its caption whose children are its cells row by row.
class BlockAccessible : public ShownItem, public QAccessibleTableInterface {
public:
    BlockAccessible(ClientWidget* client, int block) : ShownItem(client), m_block(block) {}
    ~BlockAccessible() override { Delete(m_cells); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableInterface && isValid() && shown().IsTable()
                   ? static_cast<QAccessibleTableInterface*>(this)
                   : nullptr;
    }
    bool isValid() const override {
        return m_client && m_block < static_cast<int>(m_client->Content().size());
    }
    QAccessibleInterface* parent() const override {
        return m_client ? QAccessible::queryAccessibleInterface(m_client.data()) : nullptr;
    }
    QAccessibleInterface* child(int index) const override {
        const int columns = columnCount();
        return columns ? cellAt(index / columns, index % columns) : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return rowCount() * columnCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || child->parent() != this)
            return -1;
        const auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        if (!cell)
            return -1;
        return cell->rowIndex() * columnCount() + cell->columnIndex();
    }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name && isValid() ? ToQString(shown().caption.text) : QString();
    }
    QRect rect() const override {
        if (!isValid())
            return {};
        QRect area = ToQRect(shown().caption.rect);
        for (const auto& row : shown().rows) {
            for (const ShownText& cell : row)
                area |= ToQRect(cell.rect);
        }
        return QRect(m_client->mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::Role role() const override {
        return isValid() && shown().IsTable() ? QAccessible::Table : QAccessible::StaticText;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        const std::size_t index = static_cast<std::size_t>(row * columnCount() + column);
        m_cells.resize(static_cast<std::size_t>(childCount()));
        if (!m_cells[index])
            m_cells[index] = QAccessible::registerAccessibleInterface(
                new CellAccessible(m_client, this, m_block, row, column));
        return QAccessible::accessibleInterface(m_cells[index]);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override {
        return rowCount() ? static_cast<int>(shown().rows.front().size()) : 0;
    }
    int rowCount() const override { return isValid() ? static_cast<int>(shown().rows.size()) : 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    const ShownBlock& shown() const { return m_client->Content()[m_block]; }

    int m_block;
    mutable std::vector<QAccessible::Id> m_cells; // 0 until a cell is asked for
};

bool CellAccessible::isValid() const {
    return m_table->rowCount() > m_row && m_table->columnCount() > m_column;
}

QAccessibleInterface* CellAccessible::parent() const {
    return const_cast<BlockAccessible*>(m_table);
}

QAccessibleInterface* CellAccessible::table() const {
    return parent();
}

QAccessibleInterface* MakeContentAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("ClientWidget"))
        return new ContentAccessible(static_cast<ClientWidget*>(object));
    return nullptr;
}

} // namespace

void InstallContentAccessible() {
    QAccessible::installFactory(MakeContentAccessible); // Qt keeps a factory once
}

ContentAccessible::ContentAccessible(ClientWidget* client)
    : QAccessibleWidget(client, QAccessible::Client) {
    client->AskForContent();
}

ContentAccessible::~ContentAccessible() {
    Delete(m_blocks);
}

ContentAccessible* ContentAccessible::Of(ClientWidget& client) {
    return dynamic_cast<ContentAccessible*>(QAccessible::queryAccessibleInterface(&client));
}

ClientWidget* ContentAccessible::client() const {
    return static_cast<ClientWidget*>(widget());
}

void ContentAccessible::Forget() {
    for (QAccessible::Id id : m_blocks) {
        if (id)
            Tell(QAccessible::accessibleInterface(id), QAccessible::ObjectDestroyed);
    }
    Delete(m_blocks);
}

void ContentAccessible::Announce() {
    for (int block = 0; block < static_cast<int>(client()->Content().size()); ++block)
        Tell(child(widgetChildCount() + block), QAccessible::ObjectCreated);
}

int ContentAccessible::childCount() const {
    return widgetChildCount() + static_cast<int>(client()->Content().size());
}

QAccessibleInterface* ContentAccessible::child(int index) const {
    const int widgets = widgetChildCount();
    if (index < widgets)
        return QAccessibleWidget::child(index);
    const auto block = static_cast<std::size_t>(index - widgets);
    if (block >= client()->Content().size())
        return nullptr;
    m_blocks.resize(client()->Content().size());
    if (!m_blocks[block])
        m_blocks[block] = QAccessible::registerAccessibleInterface(
            new BlockAccessible(client(), static_cast<int>(block)));
    return QAccessible::accessibleInterface(m_blocks[block]);
}

int ContentAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (std::size_t block = 0; block < m_blocks.size(); ++block) {
        if (m_blocks[block] && QAccessible::accessibleInterface(m_blocks[block]) == child)
            return widgetChildCount() + static_cast<int>(block);
    }
    return QAccessibleWidget::indexOfChild(child);
}
