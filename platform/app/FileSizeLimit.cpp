#include "app/FileSizeLimit.h"

#include <atomic>
#include <csignal>

namespace {

std::atomic<int> g_hits{0};
static_assert(std::atomic<int>::is_always_lock_free, "counted inside a signal handler");

void CountHit(int) {
    ++g_hits;
}

} // namespace

void CountFileSizeLimitHits() {
    struct sigaction count = {};
    count.sa_handler = CountHit;
    sigemptyset(&count.sa_mask);
    count.sa_flags = SA_RESTART;
    sigaction(SIGXFSZ, &count, nullptr);
}

int FileSizeLimitHits() {
    return g_hits;
}
