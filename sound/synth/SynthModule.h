#pragma once

#include "sound/ports/MidiLog.h"
#include "sound/ports/MidiMessage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// FluidSynth, and the audio libraries under it (PulseAudio, JACK, SDL2,
// libsndfile), are mapped only when the built-in synthesizer first opens or
// renders: they live in the module koramund-synth (the sound/synth/Fluid* files),
// whose one entry point answers a SynthModule.

// The built-in synthesizer sounding through the default audio output.
class LiveSynth {
public:
    virtual ~LiveSynth() = default;
    virtual void play(const MidiMessage& message) = 0;
};

struct SynthModule {
    // Starts the audio output, then loads the SoundFont; null when either
    // fails (on a machine without sound the SoundFont is never loaded), with
    // FluidSynth's reason in `failure`.
    std::unique_ptr<LiveSynth> (*openLive)(const std::string& soundFont, std::string& failure);
    // renderOffline (sound/synth/OfflineSynth.h).
    std::optional<std::vector<std::int16_t>> (*renderOffline)(const std::string& soundFont,
                                                              const std::vector<LoggedMessage>& log, int tailMs);
};

// The module's table, the module loaded on first use; null when it cannot
// be loaded.
const SynthModule* synthModule();

// The module's entry point.
extern "C" const SynthModule* koramundSynthModule();
