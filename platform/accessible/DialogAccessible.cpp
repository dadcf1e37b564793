/*
 * Lists a dialog's controls without its decorative pictures, and has changed values spoken. Each
 * change signal adds its label to a waiting list, and the first one also starts a zero-length
 * timer. When control returns to the event loop, the timer joins the waiting labels into one
 * message and hands it to a single announcement object, made on first use and deleted with this
 * interface.
 */
#include "accessible/DialogAccessible.h"

#include "accessible/AccessibleEvents.h"
#include "accessible/AnnouncementAccessible.h"
#include "dialog/DialogWidget.h"
#include "window/ValueLabel.h"

#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace {

// A picture that only decorates, such as an About box's icon.
bool IsPicture(const QWidget* control) {
    // A label with neither text nor picture does not count as a picture and stays in the list.
    const auto* label = qobject_cast<const QLabel*>(control);
    return label && label->text().isEmpty() && !label->pixmap().isNull();
}

} // namespace

DialogAccessible::DialogAccessible(DialogWidget* dialog)
    : QAccessibleWidget(dialog, QAccessible::Dialog),
      m_connection(QObject::connect(dialog, &DialogWidget::ValueShown, dialog,
                                    [this](ValueLabel* label) { Changed(label); })) {}

DialogAccessible::~DialogAccessible() {
    // The handler captures this, and the dialog's widget may outlive the interface.
    QObject::disconnect(m_connection);
    if (m_announcement)
        QAccessible::deleteAccessibleInterface(m_announcement);
}

QAccessibleInterface* DialogAccessible::Make(QObject* object) {
    return new DialogAccessible(static_cast<DialogWidget*>(object));
}

std::vector<QWidget*> DialogAccessible::Controls() const {
    std::vector<QWidget*> controls;
    // Built afresh on each call, so child(), childCount() and indexOfChild() number the controls
    // alike, with pictures taking up no index.
    std::ranges::copy_if(static_cast<const DialogWidget*>(widget())->controls(),
                         std::back_inserter(controls),
                         [](const QWidget* control) { return !IsPicture(control); });
    return controls;
}

int DialogAccessible::childCount() const {
    return static_cast<int>(Controls().size());
}

QAccessibleInterface* DialogAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return QAccessible::queryAccessibleInterface(Controls()[static_cast<size_t>(index)]);
}

int DialogAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const std::vector<QWidget*> controls = Controls();
    // A null child, or one with no object behind it, is looked up as null and gives -1 when no
    // control matches.
    const auto found = std::ranges::find(controls, child ? child->object() : nullptr);
    return found == controls.end() ? -1 : static_cast<int>(found - controls.begin());
}

// The labels of one exchange of data change one after another: they are told together.
void DialogAccessible::Changed(ValueLabel* label) {
    // An empty list means that no timer is pending; later changes join the one already started.
    if (m_changed.empty())
        QTimer::singleShot(0, widget(), [this] { AnnounceChanges(); });
    if (std::ranges::find(m_changed, label) == m_changed.end())
        m_changed.push_back(label);
}

void DialogAccessible::AnnounceChanges() {
    QStringList parts;
    // The list is emptied before the labels are read, so the next change starts a new timer, even
    // when this round returns early with nothing to say. Text is read only now, so a label that
    // changed twice is spoken once, with its last value.
    for (ValueLabel* label : std::exchange(m_changed, {})) {
        if (label->text().isEmpty())
            continue;
        const QString name = label->accessibleName();
        // A label named "Rows" showing "12" gives "Rows 12"; with a second part "Columns 3" the
        // message is "Rows 12, Columns 3".
        parts.append(name.isEmpty() ? label->text() : name + QLatin1Char(' ') + label->text());
    }
    if (parts.isEmpty())
        return;
    auto* announcement = static_cast<AnnouncementAccessible*>(
        MadeOnce(m_announcement, [this] { return new AnnouncementAccessible(widget()); }));
    announcement->Announce(parts.join(QStringLiteral(", ")));
}
