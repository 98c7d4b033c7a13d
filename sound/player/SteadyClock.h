#pragma once

#include "sound/player/PlayerClock.h"

#include <condition_variable>

// Real time, for playing to a listener: std::chrono::steady_clock, with the
// wait on a condition variable.
class SteadyClock : public PlayerClock {
public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }
    void waitUntil(std::unique_lock<std::mutex>& lock, TimePoint due) override;
    void wake() override { wake_.notify_all(); }

private:
    std::condition_variable wake_;
};
