/*
 * Gives the toolbars and status bars owned by a CControlBar an accessible interface that lists
 * their shown child widgets. Qt calls the installed factory with a class name and an object, and a
 * null answer leaves the object to Qt's other factories.
 */
#include "window/BarAccessible.h"

#include "window/CControlBar.h"
#include "window/WindowBinding.h"

#include <QAccessibleWidget>
#include <QSizeGrip>
#include <QStatusBar>
#include <QToolBar>

namespace {

class BarAccessible : public QAccessibleWidget {
public:
    BarAccessible(QWidget* bar, QAccessible::Role role) : QAccessibleWidget(bar, role) {}

    int childCount() const override { return static_cast<int>(Shown().size()); }

    QAccessibleInterface* child(int index) const override {
        // The list is built anew on each call, in the order of the bar's children, so an index
        // holds only until a child is shown, hidden, added or removed.
        const QList<QWidget*> shown = Shown();
        return index >= 0 && index < shown.size()
                   ? QAccessible::queryAccessibleInterface(shown[index])
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* widget = child ? qobject_cast<const QWidget*>(child->object()) : nullptr;
        // The list holds no null, so a null or non-widget child gives -1.
        return static_cast<int>(Shown().indexOf(widget));
    }

private:
    // Hidden relative to the bar, so a hidden bar still lists what it shows once visible.
    QList<QWidget*> Shown() const {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            // Child windows and the size grip are left out; count, child and index share this
            // filter and so agree.
            if (child && !child->isWindow() && child->isVisibleTo(widget()) &&
                !qobject_cast<QSizeGrip*>(child))
                shown.append(child);
        }
        return shown;
    }
};

bool IsControlBar(QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && dynamic_cast<CControlBar*>(WindowBinding::OwnerOf(widget));
}

QAccessibleInterface* MakeBarAccessible(const QString& className, QObject* object) {
    // Qt has no interface of its own for a toolbar's separator; it is one, as in menus.
    if (className == QLatin1String("QToolBarSeparator") && object && IsControlBar(object->parent()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Separator);
    // Other programs' or dialogs' plain Qt bars stop here and keep Qt's own interface.
    if (!IsControlBar(object))
        return nullptr;
    if (className == QLatin1String("QToolBar"))
        return new BarAccessible(static_cast<QWidget*>(object), QAccessible::ToolBar);
    if (className == QLatin1String("QStatusBar"))
        return new BarAccessible(static_cast<QWidget*>(object), QAccessible::StatusBar);
    return nullptr;
}

} // namespace

void InstallBarAccessible() {
    QAccessible::installFactory(MakeBarAccessible); // Qt keeps a factory once
}
