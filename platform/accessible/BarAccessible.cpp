#include "accessible/BarAccessible.h"

#include "docview/PrintPreviewBar.h"
#include "window/CControlBar.h"
#include "window/ValueLabel.h"
#include "window/WindowBinding.h"

#include <QSizeGrip>
#include <QStatusBar>
#include <QToolBar>

namespace {

bool IsControlBar(QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && dynamic_cast<CControlBar*>(WindowBinding::OwnerOf(widget));
}

// A pane that shows nothing, such as the indicator of a lock key that is off.
bool IsEmptyValue(const QWidget& child) {
    const auto* label = qobject_cast<const ValueLabel*>(&child);
    return label && label->text().isEmpty();
}

} // namespace

BarAccessible::BarAccessible(QWidget* bar, QAccessible::Role role) : QAccessibleWidget(bar, role) {}

QAccessibleInterface* BarAccessible::Make(QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!IsControlBar(object) && !dynamic_cast<PrintPreviewBar*>(widget))
        return nullptr;
    if (qobject_cast<QToolBar*>(widget))
        return new BarAccessible(widget, QAccessible::ToolBar);
    if (qobject_cast<QStatusBar*>(widget))
        return new BarAccessible(widget, QAccessible::StatusBar);
    return nullptr;
}

// Qt has no interface of its own for a toolbar's separator; it is one, as in menus.
QAccessibleInterface* BarAccessible::MakeSeparator(QObject* object) {
    if (!object || !IsControlBar(object->parent()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Separator);
}

QString BarAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
        return widget()->windowTitle();
    return QAccessibleWidget::text(kind);
}

int BarAccessible::childCount() const {
    return static_cast<int>(Shown().size());
}

QAccessibleInterface* BarAccessible::child(int index) const {
    const QList<QWidget*> shown = Shown();
    return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index])
                                              : nullptr;
}

int BarAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* widget = child ? qobject_cast<const QWidget*>(child->object()) : nullptr;
    return static_cast<int>(Shown().indexOf(widget));
}

// Hidden relative to the bar, so a hidden bar still lists what it shows once visible.
QList<QWidget*> BarAccessible::Shown() const {
    QList<QWidget*> shown;
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && !child->isWindow() && child->isVisibleTo(widget()) &&
            !qobject_cast<QSizeGrip*>(child) && !IsEmptyValue(*child))
            shown.append(child);
    }
    return shown;
}
