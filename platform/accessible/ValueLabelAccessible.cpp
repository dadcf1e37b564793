#include "accessible/ValueLabelAccessible.h"

#include <QLabel>

ValueLabelAccessible::ValueLabelAccessible(QLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

QAccessibleInterface* ValueLabelAccessible::Make(QObject* object) {
    return new ValueLabelAccessible(static_cast<QLabel*>(object));
}

void* ValueLabelAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ValueLabelAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
    case QAccessible::Name:
    case QAccessible::Value:
        return Shown();
    case QAccessible::Description:
        return widget()->accessibleName();
    default:
        return QAccessibleWidget::text(kind);
    }
}

QAccessible::State ValueLabelAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.invisible = state.invisible || Shown().isEmpty();
    return state;
}

QString ValueLabelAccessible::attributes(int, int* start, int* end) const {
    *start = 0;
    *end = characterCount();
    return {};
}

QString ValueLabelAccessible::Shown() const {
    return static_cast<const QLabel*>(widget())->text();
}
