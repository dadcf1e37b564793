#include "app/HeldEndingSignals.h"

#include <pthread.h>

namespace {

sigset_t g_held; // the ending signals that were not blocked when the program started

void UnblockHeld() {
    pthread_sigmask(SIG_UNBLOCK, &g_held, nullptr);
}

} // namespace

void HoldEndingSignals() {
    sigset_t before;
    pthread_sigmask(SIG_SETMASK, nullptr, &before);
    sigemptyset(&g_held);
    for (int signal : kEndingSignals) {
        if (sigismember(&before, signal) == 0)
            sigaddset(&g_held, signal);
    }
    // Threads started meanwhile keep them blocked, which leaves them to the main thread; their
    // children must not inherit that.
    static const bool registered = pthread_atfork(nullptr, nullptr, UnblockHeld) == 0;
    (void)registered;
    pthread_sigmask(SIG_BLOCK, &g_held, nullptr);
}

void ReleaseEndingSignals() {
    UnblockHeld();
}
