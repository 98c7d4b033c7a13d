/*
 * Makes a FluidSynth synthesizer and turns each message into the matching library call. When a
 * handle could not be made, valid() is false: loading fails and playing does nothing.
 */
#include "sound/synth/FluidEngine.h"

#include "sound/synth/FluidLogs.h"

FluidEngine::FluidEngine()
{
    silenceFluidLogs();
    settings_.reset(new_fluid_settings());
    if (!settings_)
        return;
    // Set before the synthesizer is made, which takes its sample rate from the settings at
    // creation.
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", SampleRate);
    // FluidSynth's default gain of 0.2 is much quieter than a hardware GM
    // module; 0.5 leaves headroom for a six-note chord.
    fluid_settings_setnum(settings_.get(), "synth.gain", 0.5);
    synth_.reset(new_fluid_synth(settings_.get()));
}

bool FluidEngine::loadSoundFont(const std::string& path)
{
    // The 1 resets the channels' presets, so that they take their sounds from the font just
    // loaded.
    return valid() && fluid_synth_sfload(synth_.get(), path.c_str(), 1) != FLUID_FAILED;
}

void FluidEngine::play(const MidiMessage& message)
{
    if (!valid())
        return;
    fluid_synth_t* synth = synth_.get();
    int channel = message.channel();
    switch (message.kind()) {
    case 0x90: fluid_synth_noteon(synth, channel, message.data1, message.data2); break;
    case 0x80: fluid_synth_noteoff(synth, channel, message.data1); break;
    case 0xC0: fluid_synth_program_change(synth, channel, message.data1); break;
    case 0xFF: fluid_synth_system_reset(synth); break;
    default: break;
    }
}
