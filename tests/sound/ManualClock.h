#pragma once

#include "sound/player/PlayerClock.h"

#include <condition_variable>
#include <gtest/gtest.h>

// A clock that only the test moves. The player's worker sleeps in it until
// the test moves the time up to the worker's due time or a request wakes it;
// settle() waits until the worker sleeps again, so that every step of a test
// happens at an exact time and every message is stamped with it.
class ManualClock : public PlayerClock {
public:
    ManualClock() : now_(TimePoint{} + std::chrono::hours(1)) {}

    TimePoint now() const override
    {
        std::lock_guard lock(mutex_);
        return now_;
    }

    void waitUntil(std::unique_lock<std::mutex>& playerLock, TimePoint due) override
    {
        std::unique_lock lock(mutex_);
        if (due <= now_)
            return;
        asleep_ = true;
        due_ = due;
        changed_.notify_all();
        playerLock.unlock();
        changed_.wait(lock, [this] { return !asleep_; });
        lock.unlock();
        playerLock.lock();
    }

    void wake() override
    {
        std::lock_guard lock(mutex_);
        asleep_ = false;
        changed_.notify_all();
    }

    // Waits until the worker sleeps and answers the time it sleeps until
    // (Never: it waits for a request). Only after a request: a worker that
    // was never started or has been stopped does not come to sleep.
    TimePoint settle()
    {
        std::unique_lock lock(mutex_);
        bool slept = changed_.wait_for(lock, std::chrono::seconds(10), [this] { return asleep_; });
        EXPECT_TRUE(slept) << "the player's worker never came to sleep";
        return slept ? due_ : Never;
    }

    // Lets the worker come to sleep, then moves the time on by ms.
    void advance(int ms)
    {
        settle();
        std::lock_guard lock(mutex_);
        now_ += std::chrono::milliseconds(ms);
        asleep_ = false;
        changed_.notify_all();
    }

    // Moves the time from one due event to the next until nothing is left
    // to play.
    void playOut()
    {
        for (TimePoint due = settle(); due != Never; due = settle()) {
            std::lock_guard lock(mutex_);
            now_ = due;
            asleep_ = false;
            changed_.notify_all();
        }
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    TimePoint now_;
    TimePoint due_ = Never;
    bool asleep_ = false;
};
