/*
 * Checks how sound reaches a device or a log: finding a SoundFont, listing and opening ports, and
 * writing messages down as text. The port tests use the machine's real FluidSynth and ALSA, so
 * what they may expect differs between machines. Two helpers therefore probe the libraries
 * directly, and a test compares its result with the probe or skips itself. The MidiLog tests build
 * their messages by hand and need no device.
 */
#include "SoundFontEnv.h"
#include "support/TempDir.h"
#include "sound/ports/AlsaInputPorts.h"
#include "sound/ports/AlsaPorts.h"
#include "sound/synth/FluidEngine.h"
#include "sound/ports/MidiLog.h"
#include "sound/ports/MidiOutput.h"
#include "sound/synth/SoundFont.h"
#include "sound/sequencer/SequencerLogs.h"
#include "sound/ports/SystemPorts.h"

#include <alsa/asoundlib.h>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Whether this machine can start FluidSynth's default audio output, found
// without the code under test.
bool audioOutputStarts()
{
    silenceSequencerLogs();
    FluidEngine engine;
    // Declared after the engine, so it is destroyed first: the driver renders from the engine's
    // synth, which must outlive it. FluidSynth returns null when the output cannot start.
    FluidAudioDriver driver(new_fluid_audio_driver(engine.settings(), engine.synth()));
    return driver != nullptr;
}

bool sequencerOpens()
{
    silenceSequencerLogs();
    snd_seq_t* sequencer = nullptr;
    if (snd_seq_open(&sequencer, "default", SND_SEQ_OPEN_OUTPUT, SND_SEQ_NONBLOCK) < 0)
        return false;
    snd_seq_close(sequencer);
    return true;
}

} // namespace

TEST(SoundFont, ANamedFileIsTheOnlyOneThatCounts)
{
    TempDir dir;
    // The file holds a single byte and is still expected back, so finding a font does not look
    // inside it.
    writeFileBytes(dir.path() + "mine.sf2", "x");
    EXPECT_EQ(findSoundFont(dir.path() + "mine.sf2"), dir.path() + "mine.sf2");
    // A name of a missing file is not overridden by the standard places:
    // the user asked for that file.
    EXPECT_EQ(findSoundFont(dir.path() + "gone.sf2"), std::nullopt);
    EXPECT_EQ(findSoundFont(dir.path()), std::nullopt); // a folder is no SoundFont
}

TEST(SoundFont, WithoutANameTheInstalledGeneralMidiFontIsFound)
{
    ASSERT_TRUE(std::filesystem::exists(TestSoundFont)) << "install timgm6mb-soundfont";
    for (const std::optional<std::string>& unnamed : {std::optional<std::string>(), std::optional<std::string>("")}) {
        std::optional<std::string> found = findSoundFont(unnamed);
        ASSERT_TRUE(found);
        EXPECT_TRUE(std::filesystem::is_regular_file(*found)) << *found;
        // Taking the parent twice drops the file name and one folder: /usr/share/sounds/sf2/a.sf2
        // gives /usr/share/sounds.
        EXPECT_EQ(std::filesystem::path(*found).parent_path().parent_path(), "/usr/share/sounds") << *found;
    }
}

TEST(SystemPorts, TheBuiltInSynthesizerIsListedFirstOnlyWhileItsSoundFontIsFound)
{
    SystemPorts with(TestSoundFont);
    SystemPorts without("/nonexistent/none.sf2");
    std::vector<std::string> withNames = with.outputNames();
    std::vector<std::string> withoutNames = without.outputNames();
    ASSERT_FALSE(withNames.empty());
    EXPECT_EQ(withNames.front(), "Built-in Synthesizer");
    EXPECT_EQ(std::vector<std::string>(withNames.begin() + 1, withNames.end()), withoutNames);
    for (const std::string& name : withoutNames)
        EXPECT_NE(name, "Built-in Synthesizer");
    // Entries count from 0, so the size is the first number past the end. A failed open answers
    // with text that is not empty.
    EXPECT_NE(without.open(static_cast<int>(withoutNames.size())), ""); // past the listing
}

TEST(SystemPorts, TheSynthesizerOpensExactlyWhenTheAudioOutputStarts)
{
    const bool audio = audioOutputStarts();
    SystemPorts ports(TestSoundFont);
    MidiOutput midi(ports);
    std::vector<std::string> reports;
    midi.setOpenErrorHandler([&](const std::string& text) { reports.push_back(text); });
    // Device numbers here run one above the listing: 1 is the synthesizer at entry 0, as the name
    // in the error below shows.
    midi.selectDevice(1);
    EXPECT_EQ(midi.openDevice(), audio);
    // Two notes, because the failure must be reported once and not again with the next note.
    midi.sendNote({0, 0, 64, 1, false});
    midi.sendNote({0, 0, 64, 1, false});
    // Without audio the first note tells why, in FluidSynth's words.
    ASSERT_EQ(reports.size(), audio ? 0u : 1u);
    if (!audio) {
        const std::string start = "Error opening MIDI device \"Built-in Synthesizer\": ";
        EXPECT_EQ(reports[0].rfind(start, 0), 0u) << reports[0];
        EXPECT_GT(reports[0].size(), start.size()) << reports[0];
    }
    midi.resetDevice();
}

TEST(SystemPorts, AFileThatIsNoSoundFontNeverOpens)
{
    TempDir dir;
    writeFileBytes(dir.path() + "fake.sf2", "not a SoundFont");
    SystemPorts ports(dir.path() + "fake.sf2");
    ASSERT_EQ(ports.outputNames().front(), "Built-in Synthesizer"); // listing only checks the file is there
    EXPECT_NE(ports.open(0), "");
    ports.send(MidiMessage::noteOn(0, 60, 100)); // not open: ignored
}

TEST(AlsaPorts, AnEntryOutsideTheListingIsNotOpened)
{
    AlsaPorts alsa;
    const int listed = static_cast<int>(alsa.outputNames().size());
    EXPECT_NE(alsa.open(listed), "");
    EXPECT_NE(alsa.open(-1), "");
    alsa.send(MidiMessage::noteOn(0, 60, 100)); // not open: ignored
    alsa.close();
}

TEST(AlsaInputPorts, AnInputNotListedIsNotOpened)
{
    AlsaInputPorts alsa;
    int received = 0;
    const auto count = [&received](const MidiMessage&) { ++received; };
    EXPECT_FALSE(alsa.open("No Such Keyboard 99:0", count));
    // The program's own output port would send every echoed note round again.
    EXPECT_FALSE(alsa.open("Koramund:Koramund 128:0", count));
    EXPECT_FALSE(alsa.connected());
    for (const std::string& name : alsa.inputNames())
        EXPECT_NE(name.rfind("Koramund:", 0), 0u) << name;
    // alsa was declared before received and is destroyed after it, so the port is closed while the
    // counter its callback refers to still exists.
    alsa.close();
    EXPECT_EQ(received, 0);
}

TEST(AlsaInputPorts, WithoutASequencerNothingIsListed)
{
    if (sequencerOpens())
        GTEST_SKIP() << "this machine has an ALSA sequencer, so its ports are listed";
    AlsaInputPorts alsa;
    EXPECT_TRUE(alsa.inputNames().empty());
    // The name has the form ALSA gives its ports, so the refusal comes from the absent sequencer
    // and not from a malformed name.
    EXPECT_FALSE(alsa.open("Midi Through:Midi Through Port-0 14:0", [](const MidiMessage&) {}));
    EXPECT_FALSE(alsa.connected());
}

TEST(AlsaPorts, WithoutASequencerNothingIsListed)
{
    if (sequencerOpens())
        GTEST_SKIP() << "this machine has an ALSA sequencer, so its ports are listed";
    AlsaPorts alsa;
    EXPECT_TRUE(alsa.outputNames().empty());
    EXPECT_NE(alsa.open(0), "");
}

TEST(MidiLog, LinesGiveTheTimeTheStatusInHexAndTheDataBytes)
{
    struct Case {
        LoggedMessage logged;
        const char* line;
    };
    // The status byte is the kind plus the channel counted from 0: Note On 90 on channel 4 gives
    // 94, Note Off 80 on channel 12 gives 8C. Time and data stay decimal, and a Program Change,
    // which has one data byte, fills the second place with 0.
    const Case cases[] = {
        {{0, MidiMessage::programChange(5, 25)}, "0 C5 25 0"},
        {{500, MidiMessage::noteOn(4, 45, 127)}, "500 94 45 127"},
        {{1500, MidiMessage::noteOff(12, 64, 1)}, "1500 8C 64 1"},
        {{3600, MidiMessage::systemReset()}, "3600 FF 255 0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(logLine(c.logged), c.line);
}

TEST(MidiLog, TimesCountWholeMillisecondsSinceTheRequest)
{
    // Two hours past the clock's zero, so a time counted from zero instead of from the request
    // would fail.
    auto start = PlayerClock::TimePoint{} + std::chrono::hours(2);
    // Parts of a millisecond are dropped, not rounded: 999 microseconds give 0 and 500,400 give
    // 500.
    std::vector<TimedMessage> messages = {
        {start + std::chrono::microseconds(999), MidiMessage::noteOn(0, 60, 1)},
        {start + std::chrono::microseconds(500'400), MidiMessage::noteOff(0, 60, 1)},
    };
    std::vector<LoggedMessage> log = logSince(messages, start);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].ms, 0);
    EXPECT_EQ(log[1].ms, 500);
    EXPECT_EQ(log[1].message, MidiMessage::noteOff(0, 60, 1));
}
