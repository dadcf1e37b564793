#include "window/ClientWidget.h"

#include "object/QtRect.h"
#include "window/WindowBinding.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyleOptionFocusRect>
#include <QTimer>

#include <optional>

namespace {

std::optional<ContentMove> MoveFor(const QKeyEvent& key) {
    const bool control = key.modifiers() & Qt::ControlModifier;
    switch (key.key()) {
    case Qt::Key_Up:
        return ContentMove::Up;
    case Qt::Key_Down:
        return ContentMove::Down;
    case Qt::Key_Left:
        return ContentMove::Left;
    case Qt::Key_Right:
        return ContentMove::Right;
    case Qt::Key_Home:
        return control ? ContentMove::First : ContentMove::RowStart;
    case Qt::Key_End:
        return control ? ContentMove::Last : ContentMove::RowEnd;
    case Qt::Key_Tab:
        return ContentMove::NextBlock;
    case Qt::Key_Backtab:
        return ContentMove::PreviousBlock;
    default:
        return std::nullopt;
    }
}

} // namespace

ClientWidget::ClientWidget(QWidget* messageTarget, QWidget* parent)
    : QWidget(parent), m_messageTarget(messageTarget) {
    // The window colour is the colour behind text: Qt calls it Base, not Window.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

bool ClientWidget::ContentWanted() const {
    return m_contentAsked || QAccessible::isActive();
}

void ClientWidget::AskForContent() {
    if (std::exchange(m_contentAsked, true))
        return;
    update();
}

bool ClientWidget::HoldsKeyboardAt(const ShownPlace& place) const {
    return hasFocus() && Holds(m_content, place) && place == m_place;
}

void ClientWidget::SetContent(ShownContent content) {
    if (content == m_content)
        return;
    const bool wasEmpty = m_content.empty();
    emit ContentChanging();
    m_content = std::move(content);
    m_place = Clamped(m_content, m_place);
    emit ContentChanged();
    if (wasEmpty && hasFocus())
        TellPlaceLater();
}

void ClientWidget::FocusPlace(const ShownPlace& place) {
    if (!Holds(m_content, place))
        return;
    MoveTo(place);
    setFocus(Qt::OtherFocusReason);
}

void ClientWidget::MoveTo(ShownPlace place) {
    if (place == m_place)
        return;
    m_place = place;
    update();
    emit PlaceChanged();
}

// Qt tells tools of the widget's own focus after its focus-in handler: the place comes after.
void ClientWidget::TellPlaceLater() {
    QTimer::singleShot(0, this, [this] {
        if (hasFocus() && !m_content.empty())
            emit PlaceChanged();
    });
}

// Tab and Shift+Tab move between blocks while there are any, instead of out of the area.
bool ClientWidget::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress && !m_content.empty()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            keyPressEvent(static_cast<QKeyEvent*>(event));
            return true;
        }
    }
    return QWidget::event(event);
}

void ClientWidget::keyPressEvent(QKeyEvent* event) {
    const std::optional<ContentMove> move = MoveFor(*event);
    if (!move || m_content.empty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    MoveTo(Moved(m_content, m_place, *move));
}

void ClientWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    TellPlaceLater();
}

void ClientWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

QRect ClientWidget::PlaceRect() const {
    if (!Holds(m_content, m_place))
        return {};
    const ShownBlock& block = m_content[static_cast<std::size_t>(m_place.block)];
    const ShownText& shown = block.IsTable() ? block.rows[static_cast<std::size_t>(m_place.row)]
                                                         [static_cast<std::size_t>(m_place.column)]
                                             : block.caption;
    return ToQRect(shown.rect);
}

void ClientWidget::paintEvent(QPaintEvent*) {
    WindowBinding::Deliver(target(), WM_PAINT);
    if (hasFocus())
        PaintFocusFrame();
}

// Around the text the keyboard is on, drawn over the paint, as item views show it.
void ClientWidget::PaintFocusFrame() {
    const QRect place = PlaceRect();
    if (place.isEmpty())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = place.adjusted(-2, -1, 2, 1);
    option.state |= QStyle::State_KeyboardFocusChange; // styles that wait for a Tab draw it too
    option.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void ClientWidget::resizeEvent(QResizeEvent* event) {
    constexpr UINT kSizeRestored = 0;
    const LPARAM size = (event->size().width() & 0xFFFF) | (event->size().height() & 0xFFFF) << 16;
    WindowBinding::Deliver(target(), WM_SIZE, kSizeRestored, size);
    update(); // the whole area, not only what the new size uncovers
}
