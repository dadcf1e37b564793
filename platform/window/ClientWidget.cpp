#include "window/ClientWidget.h"

#include "window/WindowBinding.h"

#include <QResizeEvent>

ClientWidget::ClientWidget(QWidget* messageTarget, QWidget* parent)
    : QWidget(parent), m_messageTarget(messageTarget) {
    // The window colour is the colour behind text: Qt calls it Base, not Window.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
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
