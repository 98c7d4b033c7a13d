/*
 * Plays without sleeping by moving its own time forward to each due time.
 */
#include "sound/player/OfflineClock.h"

void OfflineClock::waitUntil(std::unique_lock<std::mutex>& lock, TimePoint due)
{
    if (due == Never) {
        wake_.wait(lock);
        return;
    }
    // An overdue event must not turn time back.
    if (due > now_.load())
        now_.store(due);
}
