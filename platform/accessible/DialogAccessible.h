#pragma once
// Internal: how assistive tools see a dialog's window. Its children are its controls in
// template order, which is the tab order; Qt would list them in stacking order, which
// DialogWidget runs the other way so that earlier controls lie on top. A picture that only
// decorates is left out. When its value labels
// change while it shows, tools are told the new values at once, each after what it is, since
// the keyboard stays on the button that computed them.

#include <QAccessibleWidget>
#include <QMetaObject>

#include <vector>

class DialogWidget;
class ValueLabel;

class DialogAccessible : public QAccessibleWidget {
public:
    explicit DialogAccessible(DialogWidget* dialog);
    ~DialogAccessible() override;

    static QAccessibleInterface* Make(QObject* object);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    std::vector<QWidget*> Controls() const;
    void Changed(ValueLabel* label);
    void AnnounceChanges();

    QMetaObject::Connection m_connection;
    std::vector<ValueLabel*> m_changed; // in the order they changed, since the last announcement
    QAccessible::Id m_announcement = 0;
};
