/*
 * Presents the client area's painted content as children that follow its child widgets, and keeps
 * them in step with it through three signals. Before a change the block interfaces are reported
 * destroyed and deleted; after it new ones are made and reported created; when the keyboard moves,
 * the line or cell it is on is reported focused. Blocks are held by id at their index in the
 * content.
 */
#include "accessible/ContentAccessible.h"

#include "accessible/AccessibleEvents.h"
#include "accessible/BlockAccessible.h"
#include "window/ClientWidget.h"

ContentAccessible::ContentAccessible(ClientWidget* client)
    : QAccessibleWidget(client, QAccessible::Client) {
    // The handlers capture this, while the connections belong to the client, so the destructor has
    // to disconnect them.
    m_connections = {
        QObject::connect(client, &ClientWidget::ContentChanging, client, [this] { Forget(); }),
        QObject::connect(client, &ClientWidget::ContentChanged, client, [this] { Announce(); }),
        QObject::connect(client, &ClientWidget::PlaceChanged, client, [this] { TellFocus(); }),
    };
    // Asked for only after connecting, so that the signals of the resulting change are heard.
    client->AskForContent();
}

ContentAccessible::~ContentAccessible() {
    for (const QMetaObject::Connection& connection : m_connections)
        QObject::disconnect(connection);
    DeleteInterfaces(m_blocks);
}

QAccessibleInterface* ContentAccessible::Make(QObject* object) {
    return new ContentAccessible(static_cast<ClientWidget*>(object));
}

ClientWidget* ContentAccessible::client() const {
    return static_cast<ClientWidget*>(widget());
}

void ContentAccessible::Forget() {
    for (QAccessible::Id id : m_blocks) {
        // Told while the interface still exists, since the event refers to it; deletion follows
        // for all blocks together.
        if (id)
            TellTools(QAccessible::accessibleInterface(id), QAccessible::ObjectDestroyed);
    }
    DeleteInterfaces(m_blocks);
}

void ContentAccessible::Announce() {
    // Block() makes each interface here if it has none yet.
    for (int block = 0; block < static_cast<int>(client()->Content().size()); ++block)
        TellTools(Block(block), QAccessible::ObjectCreated);
}

void ContentAccessible::TellFocus() {
    if (QAccessibleInterface* item = KeyboardItem())
        TellTools(item, QAccessible::Focus);
}

QAccessibleInterface* ContentAccessible::Block(int block) const {
    if (block < 0 || block >= static_cast<int>(client()->Content().size()))
        return nullptr;
    m_blocks.resize(client()->Content().size());
    return MadeOnce(m_blocks[static_cast<std::size_t>(block)],
                    [&] { return new BlockAccessible(client(), block); });
}

QAccessibleInterface* ContentAccessible::KeyboardItem() const {
    const ShownPlace& place = client()->Place();
    QAccessibleInterface* block = Block(place.block);
    if (!block)
        return nullptr;
    QAccessibleTableInterface* table = block->tableInterface();
    // In a table the keyboard is on a cell, and cellAt() gives null if the place lies outside it;
    // a line is itself the item.
    return table ? table->cellAt(place.row, place.column) : block;
}

int ContentAccessible::childCount() const {
    return widgetChildCount() + static_cast<int>(client()->Content().size());
}

QAccessibleInterface* ContentAccessible::child(int index) const {
    const int widgets = widgetChildCount();
    // With 2 child widgets, indexes 0 and 1 are theirs and index 3 is block 1. An index past the
    // last block gives null.
    return index < widgets ? QAccessibleWidget::child(index) : Block(index - widgets);
}

int ContentAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (std::size_t block = 0; block < m_blocks.size(); ++block) {
        // Compares only with blocks already made, so a search creates nothing; whatever is not a
        // block is looked up among the child widgets.
        if (m_blocks[block] && QAccessible::accessibleInterface(m_blocks[block]) == child)
            return widgetChildCount() + static_cast<int>(block);
    }
    return QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface* ContentAccessible::focusChild() const {
    return client()->hasFocus() ? KeyboardItem() : nullptr;
}

// The area itself is focused only while it shows nothing the keyboard could be on.
QAccessible::State ContentAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (!client()->Content().empty())
        state.focused = false;
    return state;
}
