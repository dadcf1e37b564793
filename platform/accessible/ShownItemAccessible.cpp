#include "accessible/ShownItemAccessible.h"

#include "window/ClientWidget.h"

#include <QWindow>

ShownItemAccessible::ShownItemAccessible(ClientWidget* client, int block)
    : m_client(client), m_block(block) {}

ClientWidget* ShownItemAccessible::Client() const {
    return m_client.data();
}

QWindow* ShownItemAccessible::window() const {
    return m_client ? m_client->window()->windowHandle() : nullptr;
}

QAccessible::State ShownItemAccessible::state() const {
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = !m_client || !m_client->isVisible();
    ShownPlace place;
    if (m_client && HasBlock() && KeyboardPlace(place)) {
        state.focusable = true;
        state.focused = m_client->HoldsKeyboardAt(place);
    }
    return state;
}

bool ShownItemAccessible::HasBlock() const {
    return m_client && m_block < static_cast<int>(m_client->Content().size());
}

const ShownBlock& ShownItemAccessible::Block() const {
    return m_client->Content()[static_cast<std::size_t>(m_block)];
}

QRect ShownItemAccessible::OnScreen(const QRect& rect) const {
    return QRect(m_client->mapToGlobal(rect.topLeft()), rect.size());
}
