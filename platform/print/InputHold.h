#pragma once
// Internal: while it lives, the user's input to the program (keys, the mouse, touch) is dropped,
// and all else goes on: windows paint, timers run, and a window asked to close hears it.

#include <QObject>

class InputHold : public QObject {
public:
    InputHold();
    ~InputHold() override;
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
