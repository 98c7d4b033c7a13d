#include "PlayerRig.h"
#include "SoundFontEnv.h"
#include "WavSamples.h"
#include "sound/FluidEngine.h"
#include "sound/MidiLog.h"
#include "sound/OfflineSynth.h"
#include "sound/PlayRequests.h"
#include "sound/WavFile.h"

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
    auto start = std::chrono::steady_clock::now() - std::chrono::milliseconds(LeadInMs);
    playRequest(rig.player, PlayRequest::Tuning);
    rig.finish();
    return logSince(rig.port.messages(), start);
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
