#pragma once

#include <chrono>
#include <mutex>

// The note player's time: the time now, and a wait until the next event is
// due that a request can end early. The player calls waitUntil and wake
// with its own lock held, so a request can never come between the worker's
// last look at its voices and the start of its wait.
class PlayerClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    // The due time of a wait that only a wake ends.
    static constexpr TimePoint Never = TimePoint::max();

    virtual ~PlayerClock() = default;

    virtual TimePoint now() const = 0;
    // Releases the lock until the clock reaches `due` or wake is called,
    // then takes it again. It may also end early for no reason; the worker
    // then only looks at its voices once more.
    virtual void waitUntil(std::unique_lock<std::mutex>& lock, TimePoint due) = 0;
    // Ends the wait in progress, if any.
    virtual void wake() = 0;
};
