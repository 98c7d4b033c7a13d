// The synthesizer module's entry point.
#include "sound/FluidLiveSynth.h"
#include "sound/FluidRendering.h"

extern "C" const SynthModule* koramundSynthModule()
{
    static const SynthModule module{openFluidLiveSynth, renderWithFluidSynth};
    return &module;
}
