#pragma once

#include "sound/synth/FluidHandles.h"
#include "sound/ports/MidiMessage.h"
#include "sound/synth/OfflineSynth.h"

#include <string>

// A FluidSynth synthesizer at 44.1 kHz that plays MIDI messages; shared by
// the built-in synthesizer device and the offline WAV rendering so both
// sound alike.
class FluidEngine {
public:
    static constexpr int SampleRate = SynthSampleRate;

    FluidEngine();
    FluidEngine(const FluidEngine&) = delete;
    FluidEngine& operator=(const FluidEngine&) = delete;

    // False when the synthesizer could not be made or the file is not a
    // usable SoundFont.
    bool loadSoundFont(const std::string& path);
    void play(const MidiMessage& message);

    bool valid() const { return settings_ && synth_; }
    fluid_settings_t* settings() const { return settings_.get(); }
    fluid_synth_t* synth() const { return synth_.get(); }

private:
    FluidSettings settings_;
    FluidSynth synth_;
};
