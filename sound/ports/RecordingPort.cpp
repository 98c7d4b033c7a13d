#include "sound/ports/RecordingPort.h"

std::vector<std::string> RecordingPort::outputNames()
{
    std::lock_guard lock(mutex_);
    return names_;
}

bool RecordingPort::open(int index)
{
    std::lock_guard lock(mutex_);
    if (openFails_ || index < 0 || index >= static_cast<int>(names_.size()))
        return false;
    ++openCount_;
    openedIndex_ = index;
    return true;
}

void RecordingPort::send(const MidiMessage& message)
{
    std::lock_guard lock(mutex_);
    messages_.push_back({clock_.now(), message});
}

void RecordingPort::close()
{
    std::lock_guard lock(mutex_);
    ++closeCount_;
}

void RecordingPort::setNames(std::vector<std::string> names)
{
    std::lock_guard lock(mutex_);
    names_ = std::move(names);
}

void RecordingPort::setOpenFails(bool fails)
{
    std::lock_guard lock(mutex_);
    openFails_ = fails;
}

std::vector<TimedMessage> RecordingPort::messages() const
{
    std::lock_guard lock(mutex_);
    return messages_;
}

void RecordingPort::clear()
{
    std::lock_guard lock(mutex_);
    messages_.clear();
}

int RecordingPort::openCount() const
{
    std::lock_guard lock(mutex_);
    return openCount_;
}

int RecordingPort::closeCount() const
{
    std::lock_guard lock(mutex_);
    return closeCount_;
}

int RecordingPort::openedIndex() const
{
    std::lock_guard lock(mutex_);
    return openedIndex_;
}
