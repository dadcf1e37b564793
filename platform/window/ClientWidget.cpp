#include "window/ClientWidget.h"

#include "window/ContentAccessible.h"
#include "window/WindowBinding.h"

#include <QAccessible>
#include <QResizeEvent>

ClientWidget::ClientWidget(QWidget* messageTarget, QWidget* parent)
    : QWidget(parent), m_messageTarget(messageTarget) {
    // The window colour is the colour behind text: Qt calls it Base, not Window.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    InstallContentAccessible();
}

bool ClientWidget::ContentWanted() const {
    return m_contentAsked || QAccessible::isActive();
}

void ClientWidget::AskForContent() {
    if (std::exchange(m_contentAsked, true))
        return;
    update();
}

void ClientWidget::SetContent(ShownContent content) {
    if (content == m_content)
        return;
    ContentAccessible* accessible = m_contentAsked ? ContentAccessible::Of(*this) : nullptr;
    if (accessible)
        accessible->Forget();
    m_content = std::move(content);
    if (accessible)
        accessible->Announce();
}

void ClientWidget::paintEvent(QPaintEvent*) {
    WindowBinding::Deliver(target(), WM_PAINT);
}

void ClientWidget::resizeEvent(QResizeEvent* event) {
    constexpr UINT kSizeRestored = 0;
    const LPARAM size = (event->size().width() & 0xFFFF) | (event->size().height() & 0xFFFF) << 16;
    WindowBinding::Deliver(target(), WM_SIZE, kSizeRestored, size);
    update(); // the whole area, not only what the new size uncovers
}
