#pragma once

#include "sound/ports/MidiPort.h"
#include "sound/synth/SynthModule.h"

#include <memory>
#include <optional>
#include <string>

// The built-in General MIDI synthesizer: FluidSynth playing through its
// default audio driver (PipeWire, PulseAudio or ALSA), from the synthesizer
// module, which is loaded when the device is first opened. Listed as one
// output while a SoundFont can be found; the SoundFont is loaded when the
// device is opened, and opening fails when the audio output cannot be
// started. namedSoundFont is the SoundFont the user named, if any (see
// findSoundFont).
class SynthPort : public MidiPort {
public:
    static constexpr const char* Name = "Built-in Synthesizer";

    explicit SynthPort(std::optional<std::string> namedSoundFont);
    ~SynthPort() override;

    std::vector<std::string> outputNames() override;
    std::string open(int index) override;
    void send(const MidiMessage& message) override;
    void close() override;

private:
    std::optional<std::string> namedSoundFont_;
    std::unique_ptr<LiveSynth> synth_;
};
