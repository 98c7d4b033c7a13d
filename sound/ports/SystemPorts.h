#pragma once

#include "sound/ports/AlsaPorts.h"
#include "sound/synth/SynthPort.h"

// The machine's MIDI outputs in device-list order: the built-in synthesizer
// first (when a SoundFont is found), then the ALSA sequencer ports.
class SystemPorts : public MidiPort {
public:
    // namedSoundFont: the SoundFont the user named, if any (see findSoundFont).
    explicit SystemPorts(std::optional<std::string> namedSoundFont)
        : synth_(std::move(namedSoundFont))
    {
    }

    std::vector<std::string> outputNames() override;
    std::string open(int index) override;
    void send(const MidiMessage& message) override;
    void close() override;

private:
    SynthPort synth_;
    AlsaPorts alsa_;
    int synthCount_ = 0;
    MidiPort* open_ = nullptr;
};
