#pragma once

#include "sound/ports/MidiPort.h"

#include <memory>

// The ALSA sequencer's output ports (SequencerOutputs, from the MIDI module,
// which is loaded when they are first listed or opened). Without the module
// or a sequencer it lists nothing.
class AlsaPorts : public MidiPort {
public:
    std::vector<std::string> outputNames() override;
    std::string open(int index) override;
    void send(const MidiMessage& message) override;
    void close() override;

private:
    MidiPort* ports();

    std::unique_ptr<MidiPort> ports_;
};
