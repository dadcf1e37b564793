#pragma once
// Internal: a message that a window gives assistive tools to speak at once, such as the results
// a dialog has just shown, while the keyboard stays where it is. Tools see it as a notification
// of the window that shows itself; it is no child of the window, so nobody reaches it later.

#include <QAccessibleInterface>
#include <QPointer>

class AnnouncementAccessible : public QAccessibleInterface {
public:
    explicit AnnouncementAccessible(QWidget* window);

    void Announce(const QString& text); // tells listening tools

    bool isValid() const override { return !m_window.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;

private:
    QPointer<QWidget> m_window;
    QString m_text;
};
