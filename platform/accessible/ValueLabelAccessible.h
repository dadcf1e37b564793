#pragma once
// Internal: how assistive tools see a label that shows a value (ValueLabel), such as a dialog's
// result or a status-bar pane. It is named by what it shows, so a screen reader reads the value
// wherever it reads a label; what the label is ("x 1") is its description. A label that shows
// nothing is not shown to tools, so an indicator whose key is off is not heard.

#include <QAccessibleWidget>

class QLabel;

class ValueLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ValueLabelAccessible(QLabel* label);

    static QAccessibleInterface* Make(QObject* object);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

    QString text(int start, int end) const override { return Shown().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override;

private:
    QString Shown() const;
};
