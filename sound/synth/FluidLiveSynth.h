#pragma once

#include "sound/synth/SynthModule.h"

// SynthModule::openLive: a FluidEngine playing through FluidSynth's default
// audio driver (PipeWire, PulseAudio or ALSA).
std::unique_ptr<LiveSynth> openFluidLiveSynth(const std::string& soundFont, std::string& failure);
