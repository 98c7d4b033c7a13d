#pragma once

#include "sound/ports/MidiInPort.h"

#include <memory>

// The ALSA sequencer's input ports (SequencerInputs, from the MIDI module,
// which is loaded when they are first listed or opened). Without the module
// or a sequencer it lists nothing.
class AlsaInputPorts : public MidiInPort {
public:
    std::vector<std::string> inputNames() override;
    bool open(const std::string& name, Receiver receive) override;
    bool connected() override;
    void close() override;

private:
    MidiInPort* ports();

    std::unique_ptr<MidiInPort> ports_;
};
