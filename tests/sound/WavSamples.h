/*
 * Reads a WAV file image into samples and measures them. readWav fills in the format only after
 * every header check has passed, so valid must be tested before the rest is used. The measuring
 * functions index single interleaved values, not stereo frames.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// The format and samples of a 16-bit PCM WAV file image with the plain
// 44-byte header that wavFileBytes writes.
struct WavSamples {
    bool valid = false;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples;
};

inline WavSamples readWav(const std::string& bytes)
{
    // Little-endian; the unsigned casts stop bytes above 0x7F from turning negative: 0x44, 0xAC
    // gives 44100.
    auto u16 = [&](std::size_t at) {
        return static_cast<int>(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8);
    };
    auto u32 = [&](std::size_t at) { return static_cast<std::uint32_t>(u16(at)) | static_cast<std::uint32_t>(u16(at + 2)) << 16; };
    WavSamples wav;
    // The length test comes first because the later ones read up to byte 43.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0
        || bytes.compare(36, 4, "data") != 0 || u16(20) != 1 || u32(4) != bytes.size() - 8
        || u32(40) != bytes.size() - 44)
        return wav;
    wav.channels = u16(22);
    wav.sampleRate = static_cast<int>(u32(24));
    wav.bitsPerSample = u16(34);
    wav.samples.resize((bytes.size() - 44) / 2);
    std::memcpy(wav.samples.data(), bytes.data() + 44, wav.samples.size() * 2);
    wav.valid = true;
    return wav;
}

// The start (in ms) of the loudest 50 ms stretch of interleaved stereo
// samples at 44.1 kHz, by summed squares.
inline int loudestStretchMs(const std::vector<std::int16_t>& samples)
{
    // 2205 frames of two values: 4410.
    constexpr std::size_t Window = 44100 / 20 * 2;
    // Below any energy, so even silence picks the first window; ties keep the earlier one.
    double best = -1;
    std::size_t bestStart = 0;
    for (std::size_t start = 0; start + Window <= samples.size(); start += Window) {
        double energy = 0;
        for (std::size_t i = start; i < start + Window; ++i)
            energy += static_cast<double>(samples[i]) * samples[i];
        if (energy > best) {
            best = energy;
            bestStart = start;
        }
    }
    // Index 8820 is frame 4410, thus 100 ms.
    return static_cast<int>(bestStart / 2 * 1000 / 44100);
}

// The end is exclusive and clipped to the samples; an empty range gives 0.
inline int peak(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to)
{
    int most = 0;
    for (std::size_t i = from; i < to && i < samples.size(); ++i)
        most = std::max(most, std::abs(static_cast<int>(samples[i])));
    return most;
}
