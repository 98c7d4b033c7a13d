#pragma once

#include "sound/ports/MidiPort.h"
#include "sound/player/PlayerClock.h"

#include <mutex>

// A message as a port received it, with the moment it arrived.
struct TimedMessage {
    PlayerClock::TimePoint time;
    MidiMessage message;
};

// Keeps every message it is sent with its time on the note player's clock,
// for tests and for the command line's MIDI log and WAV rendering. Its
// outputs are named by the caller; opening can be made to fail. Safe to read
// while another thread sends.
class RecordingPort : public MidiPort {
public:
    // The clock must outlive the port.
    explicit RecordingPort(const PlayerClock& clock, std::vector<std::string> names = {"Recorder"})
        : clock_(clock), names_(std::move(names))
    {
    }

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
    const PlayerClock& clock_;
    mutable std::mutex mutex_;
    std::vector<std::string> names_;
    std::vector<TimedMessage> messages_;
    bool openFails_ = false;
    int openCount_ = 0;
    int closeCount_ = 0;
    int openedIndex_ = -1;
};
