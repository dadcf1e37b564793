#include "window/TopLoopCall.h"

#include <QAbstractEventDispatcher>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <memory>
#include <utility>

namespace {

bool InNestedLoop() {
    return QThread::currentThread()->loopLevel() > 1;
}

// Each loop, nested or not, says when it is about to wait; the first time the program's own loop
// does, the call is queued again.
void CallWhenBackInTopLoop(QObject* context, std::function<void()> call) {
    auto waiting = std::make_shared<QMetaObject::Connection>();
    *waiting = QObject::connect(QAbstractEventDispatcher::instance(),
                                &QAbstractEventDispatcher::aboutToBlock, context,
                                [context, waiting, call = std::move(call)] {
                                    if (InNestedLoop())
                                        return;
                                    QObject::disconnect(*waiting);
                                    CallFromTopLoop(context, call);
                                });
}

} // namespace

void CallFromTopLoop(QObject* context, std::function<void()> call) {
    QMetaObject::invokeMethod(
        context,
        [context, call = std::move(call)]() mutable {
            if (InNestedLoop())
                CallWhenBackInTopLoop(context, std::move(call));
            else
                call();
        },
        Qt::QueuedConnection);
}
