#include "SoundFontEnv.h"
#include "support/TempDir.h"
#include "sound/AlsaPorts.h"
#include "sound/MidiLog.h"
#include "sound/MidiOutput.h"
#include "sound/SoundFont.h"
#include "sound/SystemPorts.h"

#include <filesystem>
#include <gtest/gtest.h>

TEST(SoundFont, TheSettingNamesTheFileToUse)
{
    TempDir dir;
    writeFileBytes(dir.path() + "mine.sf2", "x");
    {
        SoundFontSetting setting(dir.path() + "mine.sf2");
        EXPECT_EQ(findSoundFont(), dir.path() + "mine.sf2");
    }
    {
        // A setting that names a missing file is not overridden by the
        // standard places: the user asked for that file.
        SoundFontSetting setting(dir.path() + "gone.sf2");
        EXPECT_EQ(findSoundFont(), std::nullopt);
    }
}

TEST(SystemPorts, TheBuiltInSynthesizerIsListedFirstWhenASoundFontIsFound)
{
    SoundFontSetting setting(TestSoundFont);
    SystemPorts ports;
    std::vector<std::string> names = ports.outputNames();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "Built-in Synthesizer");
}

TEST(SystemPorts, WithoutASoundFontOnlyTheAlsaPortsAreListed)
{
    SoundFontSetting setting("/nonexistent/none.sf2");
    SystemPorts ports;
    AlsaPorts alsa;
    EXPECT_EQ(ports.outputNames(), alsa.outputNames());
}

TEST(SystemPorts, OpeningTheSynthesizerWithOrWithoutSoundHardwareIsSafe)
{
    // On a machine without sound (CI) the audio output fails to start and
    // the open fails; with sound it opens. Either way messages are safe.
    SoundFontSetting setting(TestSoundFont);
    SystemPorts ports;
    MidiOutput midi(ports);
    int reports = 0;
    midi.setOpenErrorHandler([&](const std::string& text) {
        EXPECT_EQ(text, "Error opening MIDI device");
        ++reports;
    });
    midi.selectDevice(1);
    midi.sendNote(64, 1, 0, false);
    bool opened = reports == 0;
    midi.sendNote(64, 1, 0, false);
    EXPECT_EQ(reports, opened ? 0 : 2);
    midi.resetDevice();
}

TEST(AlsaPorts, WithoutASequencerNothingIsListedOrOpened)
{
    if (std::filesystem::exists("/dev/snd/seq"))
        GTEST_SKIP() << "this machine has an ALSA sequencer";
    AlsaPorts alsa;
    EXPECT_TRUE(alsa.outputNames().empty());
    EXPECT_FALSE(alsa.open(0));
    alsa.send(MidiMessage::noteOn(0, 60, 100)); // not open: ignored
}

TEST(MidiLog, LinesGiveTheTimeTheStatusInHexAndTheDataBytes)
{
    struct Case {
        LoggedMessage logged;
        const char* line;
    };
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
    auto start = std::chrono::steady_clock::now();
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
