#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A 16-bit PCM WAV file image of interleaved samples.
std::vector<std::uint8_t> wavFileBytes(const std::vector<std::int16_t>& samples, int sampleRate,
                                       int channels);
