#include "object/StandardError.h"

#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>

namespace {

// How long a text waits for room; after one was dropped for want of it, the next ones wait not
// at all until one goes through, so a reader that has stopped costs one wait, not one a line.
constexpr int kPatience = 200; // ms
std::atomic<bool> g_stuck{false};

// Whether standard error takes bytes now or within the wait. A pipe that polls writable takes
// PIPE_BUF bytes without blocking.
bool HasRoom(int wait) {
    pollfd error{STDERR_FILENO, POLLOUT, 0};
    int ready = 0;
    do {
        ready = ::poll(&error, 1, wait);
    } while (ready < 0 && errno == EINTR);
    return ready > 0 && (error.revents & (POLLOUT | POLLERR | POLLHUP)) != 0;
}

// SIGPIPE held while standard error is written, and the one a write raised taken back, so
// that a reader gone is a failed write like any other; one that was pending before stays.
class HeldBrokenPipe {
public:
    HeldBrokenPipe() {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, &m_before);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
    }
    ~HeldBrokenPipe() {
        sigset_t pending;
        sigpending(&pending);
        if (!m_wasPending && sigismember(&pending, SIGPIPE) == 1) {
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            const timespec now{};
            sigtimedwait(&pipe, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &m_before, nullptr);
    }
    HeldBrokenPipe(const HeldBrokenPipe&) = delete;
    HeldBrokenPipe& operator=(const HeldBrokenPipe&) = delete;

private:
    sigset_t m_before;
    bool m_wasPending = false;
};

} // namespace

void AfxWriteStandardError(std::string_view text) {
    const HeldBrokenPipe held;
    while (!text.empty()) {
        if (!HasRoom(g_stuck ? 0 : kPatience)) {
            g_stuck = true;
            return;
        }
        const std::size_t chunk = text.size() < PIPE_BUF ? text.size() : PIPE_BUF;
        const ssize_t wrote = ::write(STDERR_FILENO, text.data(), chunk);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return;
        g_stuck = false;
        text.remove_prefix(static_cast<std::size_t>(wrote));
    }
}
