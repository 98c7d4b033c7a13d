#pragma once

#include "sound/ports/RecordingPort.h"

#include <string>
#include <vector>

// A recording port as a test scripts it: its outputs are named by the test,
// opening can be made to fail, and it counts its opens and closes. Safe to
// read while another thread sends.
class ScriptedPort : public RecordingPort {
public:
    // The clock must outlive the port.
    explicit ScriptedPort(const PlayerClock& clock, std::vector<std::string> names = {"Recorder"})
        : RecordingPort(clock), names_(std::move(names))
    {
    }

    std::vector<std::string> outputNames() override
    {
        std::lock_guard lock(mutex_);
        return names_;
    }
    std::string open(int index) override
    {
        std::lock_guard lock(mutex_);
        if (openFails_ || index < 0 || index >= static_cast<int>(names_.size()))
            return RefusedText;
        ++openCount_;
        openedIndex_ = index;
        return {};
    }
    void close() override
    {
        std::lock_guard lock(mutex_);
        ++closeCount_;
    }

    void setNames(std::vector<std::string> names)
    {
        std::lock_guard lock(mutex_);
        names_ = std::move(names);
    }
    // Opening then fails for the reason RefusedText.
    static constexpr const char* RefusedText = "port gone";
    void setOpenFails(bool fails)
    {
        std::lock_guard lock(mutex_);
        openFails_ = fails;
    }
    // Forgets the messages received so far.
    void clear()
    {
        std::lock_guard lock(mutex_);
        messages_.clear();
    }
    int openCount() const
    {
        std::lock_guard lock(mutex_);
        return openCount_;
    }
    int closeCount() const
    {
        std::lock_guard lock(mutex_);
        return closeCount_;
    }
    // The entry opened last, -1 before the first open.
    int openedIndex() const
    {
        std::lock_guard lock(mutex_);
        return openedIndex_;
    }

private:
    std::vector<std::string> names_;
    bool openFails_ = false;
    int openCount_ = 0;
    int closeCount_ = 0;
    int openedIndex_ = -1;
};
