#pragma once

#include "sound/MidiPort.h"

#include <chrono>
#include <mutex>

// A message as a port received it, with the moment it arrived.
struct TimedMessage {
    std::chrono::steady_clock::time_point time;
    MidiMessage message;
};

// Keeps every message it is sent with its time, for tests and for the
// command line's MIDI log and WAV rendering. Its outputs are named by the
// caller; opening can be made to fail. Safe to read while another thread sends.
class RecordingPort : public MidiPort {
public:
    explicit RecordingPort(std::vector<std::string> names = {"Recorder"}) : names_(std::move(names)) {}

    std::vector<std::string> outputNames() override;
    bool open(int index) override;
    void send(const MidiMessage& message) override;
    void close() override;

    void setNames(std::vector<std::string> names);
    void setOpenFails(bool fails);

    std::vector<TimedMessage> messages() const;
    void clear();
    int openCount() const;
    int closeCount() const;
    // The entry opened last, -1 before the first open.
    int openedIndex() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> names_;
    std::vector<TimedMessage> messages_;
    bool openFails_ = false;
    int openCount_ = 0;
    int closeCount_ = 0;
    int openedIndex_ = -1;
};
