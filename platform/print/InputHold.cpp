#include "print/InputHold.h"

#include <QCoreApplication>
#include <QEvent>

InputHold::InputHold() {
    QCoreApplication::instance()->installEventFilter(this);
}

InputHold::~InputHold() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool InputHold::eventFilter(QObject*, QEvent* event) {
    return event->isInputEvent();
}
