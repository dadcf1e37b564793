/*
 * Fixes the end moment once, at construction, and measures each remaining wait against it on the
 * same clock.
 */
#include "Deadline.h"

#include <algorithm>
#include <climits>

// The members' declaration order matters: clock_ must be set before end_ calls it.
Deadline::Deadline(std::chrono::milliseconds limit, Clock clock)
    : limit_(limit), clock_(std::move(clock)), end_(clock_() + limit) {}

int Deadline::RemainingMilliseconds() const {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end_ - clock_()).count();
    return static_cast<int>(std::clamp<decltype(left)>(left, 0, INT_MAX));
}
