#pragma once
// Internal: a label that shows a value, such as a dialog's static text or a status-bar pane.
// Assistive tools read its accessible name, when it has one, as what the label is ("x 1"), and
// its text through the text interface as what it shows ("1.000000"); without an accessible name
// the text is its name too. The layer's labels are all of this kind.

#include <QLabel>

class ValueLabel : public QLabel {
    Q_OBJECT

public:
    explicit ValueLabel(const QString& text, QWidget* parent);
};

// Sets what a label shows and tells assistive tools that its text changed.
void SetLabelText(QLabel& label, const QString& text);
