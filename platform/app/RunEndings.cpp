#include "app/RunEndings.h"

#include "app/CWinApp.h"
#include "app/HeldEndingSignals.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QThread>

#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace {

// The hand-off from a signal handler to the loop: the handler writes the signal's number, the
// loop reads it. Only write(2) runs in the handler.
int g_signalSocket[2] = {-1, -1};
// The application whose settings an ending still has to save; null once saved or disarmed.
// Held for the whole save: Qt reports a broken Wayland connection on its event thread and on the
// main thread, and ends the process on each; the save is made on the main thread, and whichever
// report comes second waits until the file is written to the end.
std::mutex g_saving;
std::condition_variable g_saved; // g_unsaved became null
CWinApp* g_unsaved = nullptr;
QtMessageHandler g_qtHandler = nullptr;

void HandOff(int signal) {
    const int saved = errno;
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_signalSocket[1], &number, 1);
    errno = saved;
}

// The number of the signal handed off, or 0 when there is none to read.
int TakeHandedOff() {
    std::array<unsigned char, 1> number{};
    return ::read(g_signalSocket[0], number.data(), number.size()) == 1 ? number[0] : 0;
}

// Longer than a save waits for another instance's lock on the settings.
constexpr auto kGuiSaveWait = std::chrono::seconds(10);

void SaveOnce() {
    const std::lock_guard hold(g_saving);
    if (CWinApp* app = std::exchange(g_unsaved, nullptr))
        app->SaveSettings();
    g_saved.notify_all();
}

// The GUI thread alone changes what is saved (the recent-file list), so it saves, from its loop
// or a nested one; a GUI thread stuck elsewhere is not waited for without end, and then nothing
// is saved rather than a list half changed.
void SaveOnGuiThread() {
    QMetaObject::invokeMethod(QCoreApplication::instance(), SaveOnce, Qt::QueuedConnection);
    std::unique_lock hold(g_saving);
    g_saved.wait_for(hold, kGuiSaveWait, [] { return g_unsaved == nullptr; });
}

bool OnGuiThread() {
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Qt's warnings on a broken display connection.
bool IsX11ConnectionLost(const QString& message) {
    return message.startsWith(QLatin1String("The X11 connection broke"));
}

bool IsConnectionLost(const QString& message) {
    return IsX11ConnectionLost(message) ||
           message.startsWith(QLatin1String("The Wayland connection"));
}

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool lost = type == QtWarningMsg && IsConnectionLost(message);
    if (lost && OnGuiThread())
        SaveOnce();
    else if (lost)
        SaveOnGuiThread();
    if (g_qtHandler)
        g_qtHandler(type, context, message);
    if (!lost)
        return;
    // A lost display ends the run here, as a failure with status 1, on every Qt version. Up to
    // Qt 6.10 the X11 plugin calls exit(1) after this warning; later ones only end the loop, and
    // the run would go on to take its windows down on a dead connection and end with a status
    // that says all went well. The Wayland plugin calls _exit, with 1 on Qt 6.4 and 255 on 6.8.
    if (IsX11ConnectionLost(message) && OnGuiThread())
        std::exit(EXIT_FAILURE);
    ::_exit(EXIT_FAILURE);
}

void SetDisposition(int signal, void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

// A signal ignored when the program started stays ignored: nohup ignores SIGHUP, and a shell
// without job control ignores SIGINT for what it starts in the background.
bool IsIgnored(int signal) {
    struct sigaction current = {};
    return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

} // namespace

RunEndings::RunEndings(CWinApp& app) {
    {
        const std::lock_guard hold(g_saving);
        g_unsaved = &app;
    }
    g_qtHandler = qInstallMessageHandler(OnQtMessage);
    // Registered now, after start-up has made Qt's own globals, so that it runs before their
    // destructors when something calls exit() inside the loop.
    static const bool registered = std::atexit(SaveOnce) == 0;
    (void)registered;
    // The session may end the process without a further word: its end saves at once, and the
    // run's own end saves again after.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [&app](QSessionManager&) {
        const std::lock_guard hold(g_saving);
        app.SaveSettings();
    });

    // Non-blocking, so that a handler never waits on a full socket; a signal more while one
    // waits to be read changes nothing.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_signalSocket) != 0) {
        ReleaseEndingSignals(); // they end the run as they would have, saving nothing
        return;
    }
    m_notifier = new QSocketNotifier(g_signalSocket[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &RunEndings::OnSignal);
    for (int signal : kEndingSignals) {
        if (!IsIgnored(signal)) {
            SetDisposition(signal, HandOff);
            m_handled.push_back(signal);
        }
    }
    // One sent while the program started reaches the handler now, and ends the loop at its start.
    ReleaseEndingSignals();
}

RunEndings::~RunEndings() {
    {
        const std::lock_guard hold(g_saving);
        g_unsaved = nullptr;
    }
    g_saved.notify_all();
    qInstallMessageHandler(g_qtHandler);
    if (m_notifier) {
        for (int signal : m_handled)
            SetDisposition(signal, SIG_DFL);
        ::close(g_signalSocket[0]);
        ::close(g_signalSocket[1]);
        g_signalSocket[0] = g_signalSocket[1] = -1;
    }
}

void RunEndings::OnSignal() {
    const int number = TakeHandedOff();
    if (number == 0)
        return;
    if (m_signal == 0)
        m_signal = number;
    // Every loop ends, a modal dialog's too, and the run goes on to ExitInstance.
    QCoreApplication::exit(0);
}

void RunEndings::PassOnSignal() {
    if (m_signal == 0)
        return;
    SetDisposition(m_signal, SIG_DFL);
    ::raise(m_signal);
}
