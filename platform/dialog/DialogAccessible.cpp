/*
 * Gives Qt's accessibility layer an interface for DialogWidget that counts, fetches and finds
 * children in the widget's own controls list. A factory, asked by class name, makes it.
 */
#include "dialog/DialogAccessible.h"

#include "dialog/DialogWidget.h"

#include <QAccessibleWidget>

#include <algorithm>

namespace {

class DialogAccessible : public QAccessibleWidget {
public:
    explicit DialogAccessible(DialogWidget* dialog)
        : QAccessibleWidget(dialog, QAccessible::Dialog) {}

    int childCount() const override { return static_cast<int>(controls().size()); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        return QAccessible::queryAccessibleInterface(controls()[static_cast<size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        // A null child is looked up as a null pointer, which the list does not hold, so it gives
        // -1 like a stranger.
        const auto found = std::ranges::find(controls(), child ? child->object() : nullptr);
        return found == controls().end() ? -1 : static_cast<int>(found - controls().begin());
    }

private:
    const std::vector<QWidget*>& controls() const {
        return static_cast<const DialogWidget*>(widget())->controls();
    }
};

QAccessibleInterface* MakeDialogAccessible(const QString& className, QObject* object) {
    // Null for other class names lets Qt go on to its other factories and the base classes.
    if (className == QLatin1String("DialogWidget"))
        return new DialogAccessible(static_cast<DialogWidget*>(object));
    return nullptr;
}

} // namespace

void InstallDialogAccessible() {
    QAccessible::installFactory(MakeDialogAccessible); // Qt keeps a factory once
}
