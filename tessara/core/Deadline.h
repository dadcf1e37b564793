#pragma once

#include <chrono>
#include <functional>

// The moment at which waiting for input ends: a time limit counted from when the deadline is
// made, on a clock that tests can replace.
class Deadline {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    Deadline(std::chrono::milliseconds limit, Clock clock);

    std::chrono::milliseconds Limit() const { return limit_; }
    // What is left, for poll(): rounded up, so that a wait never ends before the deadline; 0 once
    // it has passed.
    int RemainingMilliseconds() const;

private:
    std::chrono::milliseconds limit_;
    Clock clock_;
    std::chrono::steady_clock::time_point end_;
};
