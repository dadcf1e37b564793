/*
 * Holds one message and raises a show event for it. The text is stored first, because tools read
 * it back through text() and state().
 */
#include "accessible/AnnouncementAccessible.h"

#include "accessible/AccessibleEvents.h"

#include <QWidget>
#include <QWindow>

AnnouncementAccessible::AnnouncementAccessible(QWidget* window) : m_window(window) {}

void AnnouncementAccessible::Announce(const QString& text) {
    m_text = text;
    TellTools(this, QAccessible::ObjectShow);
}

QWindow* AnnouncementAccessible::window() const {
    return m_window ? m_window->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AnnouncementAccessible::parent() const {
    return m_window ? QAccessible::queryAccessibleInterface(m_window.data()) : nullptr;
}

QString AnnouncementAccessible::text(QAccessible::Text kind) const {
    return kind == QAccessible::Name ? m_text : QString();
}

QAccessible::State AnnouncementAccessible::state() const {
    QAccessible::State state;
    state.readOnly = true;
    // Invisible until a message has been set, so the show event goes with a state that is visible.
    state.invisible = m_text.isEmpty();
    return state;
}
