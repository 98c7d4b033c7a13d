/*
 * Sleeps on a condition variable until the due time or a wake.
 */
#include "sound/player/SteadyClock.h"

void SteadyClock::waitUntil(std::unique_lock<std::mutex>& lock, TimePoint due)
{
    if (due == Never)
        wake_.wait(lock);
    else
        wake_.wait_until(lock, due);
}
