#pragma once

#include "sound/ports/MidiLog.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The built-in synthesizer's sample rate.
inline constexpr int SynthSampleRate = 44100;

// Renders logged messages with the built-in synthesizer's sound, without an
// audio device, through the synthesizer module: each message is applied at
// its logged millisecond, and the rendering goes on for tailMs after the
// last one so that released notes can fade. The result is 44.1 kHz 16-bit
// stereo, interleaved left, right; the same log always gives the same
// samples. None when the SoundFont (or the module) cannot be loaded.
std::optional<std::vector<std::int16_t>> renderOffline(const std::string& soundFont,
                                                       const std::vector<LoggedMessage>& log,
                                                       int tailMs);
