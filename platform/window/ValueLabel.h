#pragma once
// Internal: a label that shows a value, such as a dialog's static text or a status-bar pane.
// Its accessible name, when it has one, says what the label is ("x 1"); assistive tools hear
// what it shows (see ValueLabelAccessible). The layer's labels are all of this kind.

#include <QLabel>

class ValueLabel : public QLabel {
    Q_OBJECT

public:
    explicit ValueLabel(const QString& text, QWidget* parent);

signals:
    void ValueChanged(); // through SetLabelText
};

// Sets what a label shows and tells assistive tools that its text changed, and whether it
// shows anything at all.
void SetLabelText(QLabel& label, const QString& text);
