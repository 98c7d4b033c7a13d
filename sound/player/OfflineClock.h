#pragma once

#include "sound/player/PlayerClock.h"

#include <atomic>
#include <condition_variable>

// Time for playing into a recording rather than to a listener: a wait for
// a due time ends at once with the clock moved on to that time, so a request
// plays out without delay and each message is stamped with exactly the time
// it was due. Only the wait for a request, with nothing left to play, waits.
// Meant for one request at a time: a request made while another plays out
// starts at whatever time that one has reached.
class OfflineClock : public PlayerClock {
public:
    TimePoint now() const override { return now_.load(); }
    void waitUntil(std::unique_lock<std::mutex>& lock, TimePoint due) override;
    void wake() override { wake_.notify_all(); }

private:
    std::atomic<TimePoint> now_{TimePoint{}};
    std::condition_variable wake_;
};
