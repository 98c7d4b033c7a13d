#pragma once

#include "sound/player/PlayerClock.h"
#include "sound/ports/MidiPort.h"

#include <mutex>

// A message as a port received it, with the moment it arrived.
struct TimedMessage {
    PlayerClock::TimePoint time;
    MidiMessage message;
};

// Keeps every message it is sent with its time on the note player's clock:
// the command line's MIDI log and WAV rendering. Its one output is
// "Recorder". Safe to read while another thread sends.
class RecordingPort : public MidiPort {
public:
    // The clock must outlive the port.
    explicit RecordingPort(const PlayerClock& clock) : clock_(clock) {}

    std::vector<std::string> outputNames() override;
    std::string open(int index) override;
    void send(const MidiMessage& message) override;
    void close() override {}

    std::vector<TimedMessage> messages() const;

protected:
    mutable std::mutex mutex_;
    std::vector<TimedMessage> messages_;

private:
    const PlayerClock& clock_;
};
