#pragma once

#include "sound/ports/MidiLog.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// SynthModule::renderOffline, with a FluidEngine writing samples and no
// audio driver.
std::optional<std::vector<std::int16_t>> renderWithFluidSynth(const std::string& soundFont,
                                                              const std::vector<LoggedMessage>& log, int tailMs);
