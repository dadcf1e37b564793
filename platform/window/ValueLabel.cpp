#include "window/ValueLabel.h"

#include <QAccessible>

ValueLabel::ValueLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void SetLabelText(QLabel& label, const QString& text) {
    const QString previous = label.text();
    if (previous == text)
        return;
    label.setText(text);
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent update(&label, 0, previous, text);
        QAccessible::updateAccessibility(&update);
        QAccessibleEvent name(&label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&name);
        if (previous.isEmpty() != text.isEmpty()) {
            QAccessibleEvent shown(&label, text.isEmpty() ? QAccessible::ObjectHide
                                                          : QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&shown);
        }
    }
    if (auto* value = qobject_cast<ValueLabel*>(&label))
        emit value->ValueChanged();
}
