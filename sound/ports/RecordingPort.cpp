/*
 * Stores each message with its time in one list under the mutex; readers get a copy, so later
 * sends cannot change what they hold.
 */
#include "sound/ports/RecordingPort.h"

std::vector<std::string> RecordingPort::outputNames()
{
    return {"Recorder"};
}

std::string RecordingPort::open(int index)
{
    return index == 0 ? std::string() : "not connected";
}

void RecordingPort::send(const MidiMessage& message)
{
    std::lock_guard lock(mutex_);
    messages_.push_back({clock_.now(), message});
}

std::vector<TimedMessage> RecordingPort::messages() const
{
    std::lock_guard lock(mutex_);
    return messages_;
}
