/*
 * Renders a log by turns: audio is written up to a message's frame, then the message is applied,
 * so it sounds from that frame on. The count of frames already written makes each turn add only
 * the difference.
 */
#include "sound/synth/FluidRendering.h"

#include "sound/synth/FluidEngine.h"

#include <algorithm>
#include <cmath>

namespace {

// Widened before multiplying, as an int would overflow beyond 48 seconds. 10 ms is frame 441; 1 ms
// is frame 44, the fraction dropped. Counting from the start keeps such fractions from adding up.
long long frameAt(int ms)
{
    return static_cast<long long>(ms) * FluidEngine::SampleRate / 1000;
}

std::int16_t toSample(float value)
{
    // Rounded without dither, so the output depends on the log alone.
    float scaled = std::round(std::clamp(value, -1.0f, 1.0f) * 32767.0f);
    return static_cast<std::int16_t>(scaled);
}

void renderFrames(FluidEngine& engine, long long frames, std::vector<std::int16_t>& out)
{
    constexpr int Block = 1024;
    float left[Block];
    float right[Block];
    while (frames > 0) {
        // 2500 frames go out as blocks of 1024, 1024 and 452.
        int count = static_cast<int>(std::min<long long>(frames, Block));
        fluid_synth_write_float(engine.synth(), count, left, 0, 1, right, 0, 1);
        for (int i = 0; i < count; ++i) {
            out.push_back(toSample(left[i]));
            out.push_back(toSample(right[i]));
        }
        frames -= count;
    }
}

} // namespace

std::optional<std::vector<std::int16_t>> renderWithFluidSynth(const std::string& soundFont,
                                                              const std::vector<LoggedMessage>& log, int tailMs)
{
    FluidEngine engine;
    if (!engine.loadSoundFont(soundFont))
        return std::nullopt;
    std::vector<LoggedMessage> ordered = log;
    // Stable, so messages of the same millisecond keep their log order and a Program Change stays
    // ahead of its note.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const LoggedMessage& a, const LoggedMessage& b) { return a.ms < b.ms; });

    std::vector<std::int16_t> samples;
    long long rendered = 0;
    for (const LoggedMessage& logged : ordered) {
        renderFrames(engine, frameAt(logged.ms) - rendered, samples);
        rendered = std::max(rendered, frameAt(logged.ms));
        engine.play(logged.message);
    }
    int end = (ordered.empty() ? 0 : ordered.back().ms) + tailMs;
    renderFrames(engine, frameAt(end) - rendered, samples);
    return samples;
}
