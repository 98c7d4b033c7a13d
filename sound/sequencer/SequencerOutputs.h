#pragma once

#include "sound/ports/MidiPort.h"

#include <memory>

class RtMidiOut;

// The ALSA sequencer's output ports through RtMidi, known by their port
// names, in the MIDI module (AlsaPorts). Without a sequencer (no sound
// hardware, as on CI) it lists nothing.
class SequencerOutputs : public MidiPort {
public:
    SequencerOutputs();
    ~SequencerOutputs() override;

    std::vector<std::string> outputNames() override;
    // Opens the port of that name in the last listing; ports may have come
    // or gone since, so it is looked up again by name.
    std::string open(int index) override;
    void send(const MidiMessage& message) override;
    void close() override;

private:
    std::vector<std::string> listed_;
    std::unique_ptr<RtMidiOut> out_;
};
