#include "print/ServerWait.h"

#include "object/AfxRes.h"
#include "object/AfxTranslate.h"
#include "object/OutsideText.h"
#include "object/TextArguments.h"
#include "print/InputHold.h"
#include "print/PrintServer.h"
#include "resource/ResourceText.h"
#include "resource/Resources.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <thread>

namespace {

// Long enough that an answering server is never seen waiting, short enough to feel at once.
constexpr int kBoxDelayMilliseconds = 400;

QWidget* WaitingWindow() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            return window;
    }
    return nullptr;
}

// The server's name comes from outside: its control characters show as symbols.
QString WaitingText() {
    const CString text = AfxTranslate(kStringContext, AfxFindString(AFX_IDS_WAITING_FOR_SERVER));
    return QString::fromStdString(
        WithArguments(text.str(), {AfxVisibleText(PrintServer::Name().toStdString())}));
}

} // namespace

void WaitForServer(PrintServer& server, const std::function<void()>& conversation) {
    const auto talk = [&] {
        server.Connect();
        conversation();
    };
    QWidget* window = WaitingWindow();
    if (!window) {
        talk();
        return;
    }
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QEventLoop loop;
    std::atomic<bool> done = false;
    std::thread talker([&] {
        talk();
        done = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // The window paints while user input is dropped; once the box shows, it takes the input. A
    // close asked for meanwhile reaches the window, which keeps it until the wait is over: held
    // back in Qt's queue instead, it would meet the window blocked by the box, and be lost.
    {
        const InputHold hold;
        QTimer::singleShot(kBoxDelayMilliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!done) {
        QProgressDialog box(window);
        box.setWindowTitle(QApplication::applicationDisplayName());
        box.setLabelText(WaitingText());
        box.setRange(0, 0);
        box.setWindowModality(Qt::ApplicationModal);
        box.setMinimumDuration(0);
        QObject::connect(&box, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
        box.show();
        // Until the talk ends, Cancel is pressed or every loop ends.
        loop.exec();
    }
    if (!done)
        server.Cut();
    talker.join();
    QGuiApplication::restoreOverrideCursor();
}
