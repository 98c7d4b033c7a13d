/*
 * Hands the rendering to the synthesizer module; a missing module gives the same empty answer as
 * an unusable SoundFont.
 */
#include "sound/synth/OfflineSynth.h"

#include "sound/synth/SynthModule.h"

std::optional<std::vector<std::int16_t>> renderOffline(const std::string& soundFont,
                                                       const std::vector<LoggedMessage>& log, int tailMs)
{
    const SynthModule* module = synthModule();
    if (!module)
        return std::nullopt;
    return module->renderOffline(soundFont, log, tailMs);
}
