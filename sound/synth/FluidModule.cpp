// The synthesizer module's entry point.
#include "sound/synth/FluidLiveSynth.h"
#include "sound/synth/FluidRendering.h"

extern "C" const SynthModule* koramundSynthModule()
{
    static const SynthModule module{openFluidLiveSynth, renderWithFluidSynth};
    return &module;
}
