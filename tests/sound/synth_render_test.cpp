#include "PlayerRig.h"
#include "SoundFontEnv.h"
#include "WavSamples.h"
#include "sound/synth/FluidEngine.h"
#include "sound/ports/MidiLog.h"
#include "sound/synth/OfflineSynth.h"
#include "sound/synth/WavFile.h"

#include <filesystem>

namespace {

constexpr int LeadInMs = 300;

// A tuning played through the real player, logged as if the request had
// come LeadInMs earlier, so that the rendering starts with silence.
std::vector<LoggedMessage> playedTuning()
{
    PlayerRig rig;
    rig.app.preferences.values.tuningNoteDelay = 100;
    rig.app.preferences.values.noteDuration = 400;
    rig.request(PlayRequest::Tuning);
    rig.finish();
    return logSince(rig.port.messages(), rig.started - std::chrono::milliseconds(LeadInMs));
}

// The samples from..from + ms of a 44.1 kHz stereo rendering.
std::vector<std::int16_t> stretch(const std::vector<std::int16_t>& samples, int fromMs, int ms)
{
    auto at = [](int t) { return static_cast<std::ptrdiff_t>(t) * 441 / 10 * 2; };
    return {samples.begin() + at(fromMs), samples.begin() + at(fromMs + ms)};
}

// How far two equally long renderings differ, as the energy of their
// difference against the energy of the first: 0 for the same sound.
double difference(const std::vector<std::int16_t>& a, const std::vector<std::int16_t>& b)
{
    double diff = 0, energy = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        double d = static_cast<double>(a[i]) - b[i];
        diff += d * d;
        energy += static_cast<double>(a[i]) * a[i];
    }
    return diff / energy;
}

} // namespace

TEST(SynthRender, ATuningRendersToASoundingWavFile)
{
    ASSERT_TRUE(std::filesystem::exists(TestSoundFont)) << "install timgm6mb-soundfont";
    std::vector<LoggedMessage> log = playedTuning();
    ASSERT_EQ(log.size(), 18u);
    int firstNoteMs = log[1].ms;
    ASSERT_EQ(log[1].message.kind(), 0x90);

    std::optional<std::vector<std::int16_t>> samples = renderOffline(TestSoundFont, log, 500);
    ASSERT_TRUE(samples);
    TempDir dir;
    std::vector<std::uint8_t> bytes = wavFileBytes(*samples, FluidEngine::SampleRate, 2);
    writeFileBytes(dir.path() + "tuning.wav", std::string(bytes.begin(), bytes.end()));

    WavSamples wav = readWav(readFileBytes(dir.path() + "tuning.wav"));
    ASSERT_TRUE(wav.valid);
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.sampleRate, 44100);
    EXPECT_EQ(wav.bitsPerSample, 16);
    EXPECT_EQ(wav.samples.size(), static_cast<std::size_t>((log.back().ms + 500) * 441 / 10 * 2));

    std::size_t firstNoteSample = static_cast<std::size_t>(firstNoteMs * 441 / 10 * 2);
    EXPECT_EQ(peak(wav.samples, 0, firstNoteSample), 0); // silence until the first note
    EXPECT_GT(peak(wav.samples, firstNoteSample, wav.samples.size()), 1000);
    EXPECT_GE(loudestStretchMs(wav.samples), firstNoteMs);
}

TEST(SynthRender, TheSameLogRendersTheSameSamples)
{
    std::vector<LoggedMessage> log = {
        {0, MidiMessage::programChange(0, 25)}, {0, MidiMessage::noteOn(0, 64, 127)},
        {120, MidiMessage::noteOff(0, 64, 1)},  {130, MidiMessage::systemReset()},
    };
    std::optional<std::vector<std::int16_t>> first = renderOffline(TestSoundFont, log, 50);
    std::optional<std::vector<std::int16_t>> second = renderOffline(TestSoundFont, log, 50);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->size(), static_cast<std::size_t>(180 * 441 / 10 * 2));
    EXPECT_EQ(*first, *second);
    EXPECT_GT(peak(*first, 0, first->size()), 1000);
}

TEST(SynthRender, AFileThatIsNoSoundFontRendersNothing)
{
    TempDir dir;
    writeFileBytes(dir.path() + "fake.sf2", "not a SoundFont");
    EXPECT_FALSE(renderOffline(dir.path() + "fake.sf2", {}, 10));
    EXPECT_FALSE(renderOffline(dir.path() + "missing.sf2", {}, 10));
}

// A stop ends with System Reset, which sets the synthesizer's channels back
// to piano; the tuning after it must still sound like a steel guitar.
TEST(SynthRender, ATuningAfterAStopSoundsLikeTheFirst)
{
    ASSERT_TRUE(std::filesystem::exists(TestSoundFont)) << "install timgm6mb-soundfont";
    // The first tuning has faded when the second starts, at a whole number
    // of the engine's 64-frame blocks, where a message takes effect at the
    // same point of a block as at the start.
    constexpr int Gap = 1920;
    PlayerRig rig;
    rig.app.preferences.values.tuningNoteDelay = 100;
    rig.app.preferences.values.noteDuration = 400;
    rig.request(PlayRequest::Tuning);
    rig.finish();
    rig.clock.advance(Gap - 900);
    rig.player.stopPlayer();
    rig.request(PlayRequest::Tuning);
    rig.finish();
    std::vector<LoggedMessage> log = logSince(rig.port.messages(), rig.started);
    ASSERT_EQ(log[18].message, MidiMessage::systemReset());
    ASSERT_EQ(log[18].ms, Gap);

    std::optional<std::vector<std::int16_t>> samples = renderOffline(TestSoundFont, log, 900);
    ASSERT_TRUE(samples);
    std::vector<std::int16_t> first = stretch(*samples, 0, 900);
    std::vector<std::int16_t> second = stretch(*samples, Gap, 900);
    EXPECT_GT(peak(first, 0, first.size()), 1000);
    EXPECT_LT(difference(first, second), 0.01);

    // The same notes on piano, as the second tuning sounded before the
    // mend, are far from it: the comparison tells the two apart.
    std::vector<LoggedMessage> piano;
    for (const LoggedMessage& logged : logSince(rig.port.messages(), rig.started)) {
        if (logged.message.kind() != 0xC0)
            piano.push_back(logged);
    }
    std::optional<std::vector<std::int16_t>> pianoSamples = renderOffline(TestSoundFont, piano, 900);
    ASSERT_TRUE(pianoSamples);
    EXPECT_GT(difference(first, stretch(*pianoSamples, 0, 900)), 0.5);
}
