#include "PlayerRig.h"
#include "sound/PlayRequests.h"

#include <algorithm>
#include <map>
#include <thread>

namespace {

// The first message of each kind after the reset, for "stop came first" checks.
std::size_t indexOfReset(const std::vector<TimedMessage>& messages)
{
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (messages[i].message == MidiMessage::systemReset())
            return i;
    }
    return messages.size();
}

bool waitForNoteOns(const RecordingPort& port, std::size_t count)
{
    for (int i = 0; i < 2000; ++i) {
        if (noteOns(port.messages()).size() >= count)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Every Note On is followed by a Note Off of the same note on its channel.
void expectNoHangingNotes(const std::vector<TimedMessage>& messages)
{
    std::map<std::pair<int, int>, int> sounding;
    for (const NoteEvent& e : noteEvents(messages)) {
        int& count = sounding[{e.channel, e.note}];
        count = e.on ? count + 1 : std::max(0, count - 1);
    }
    for (const auto& [key, count] : sounding)
        EXPECT_EQ(count, 0) << "channel " << key.first << " note " << key.second;
}

InstrumentDef twelveStrings()
{
    InstrumentDef instrument;
    instrument.name = "Twelve";
    instrument.stringCount = 12;
    instrument.midiProgram = 46;
    TuningDef tuning;
    tuning.name = "Fourths";
    for (int s = 0; s < 12; ++s)
        tuning.stringNote[static_cast<std::size_t>(s)] = 90 - 5 * s;
    instrument.appendTuning(tuning);
    return instrument;
}

} // namespace

TEST(NotePlayer, VoicesUseChannelsZeroToTwelveButNeverNine)
{
    PlayerRig rig;
    rig.doc.chooseInstrument(rig.app.instruments.append(twelveStrings()));
    for (int s = 0; s < 12; ++s)
        EXPECT_EQ(rig.player.playPosition(s, FretboardDoc::OpenColumn, true, false), 0);
    rig.finish();

    std::vector<int> channels;
    for (const NoteEvent& on : noteOns(rig.port.messages()))
        channels.push_back(on.channel);
    std::sort(channels.begin(), channels.end());
    EXPECT_EQ(channels, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12}));
    EXPECT_EQ(NotePlayer::voiceChannel(9), 10);
}

TEST(NotePlayer, PositionNotesCountFretsFromTheOpenString)
{
    PlayerRig rig; // standard guitar: string 0 is E 64
    struct Case {
        int string;
        int column;
        int note;
    };
    const Case cases[] = {
        {0, 12, 64}, // column 12 is the open string
        {0, 0, 65},  // column 0 is fret 1
        {0, 11, 76}, // column 11 is fret 12
        {5, 12, 40},
        {5, 2, 43},
        {6, 0, -1},  // a guitar has no seventh string
        {0, 13, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rig.player.playPosition(c.string, c.column, false, false), c.note)
            << c.string << ":" << c.column;
    EXPECT_TRUE(rig.port.messages().empty()); // without the play flag nothing sounds
}

TEST(NotePlayer, WithoutADeviceNothingIsPlayedOrReported)
{
    PlayerRig rig;
    int reports = 0;
    rig.midi.setOpenErrorHandler([&](const std::string&) { ++reports; });
    rig.midi.selectDevice(0);
    EXPECT_EQ(rig.player.playPosition(0, 12, false, false), -1);
    EXPECT_EQ(rig.player.playPosition(0, 12, true, false), -1);
    rig.doc.setMode(ModeChords);
    for (int s = 0; s < 6; ++s)
        rig.doc.markCell(s, 2);
    playRequest(rig.player, PlayRequest::PluckChord);
    rig.finish();
    EXPECT_TRUE(rig.port.messages().empty());
    EXPECT_EQ(reports, 0);
}

TEST(NotePlayer, ASingleNoteSoundsForTheNoteDuration)
{
    PlayerRig rig;
    rig.markRequest();
    rig.player.playPosition(1, 4, true, false); // B string, fret 5: E 64
    rig.finish();
    std::vector<TimedMessage> messages = rig.port.messages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].message, MidiMessage::programChange(1, 25));
    std::vector<NoteEvent> events = rig.timedEvents();
    EXPECT_TRUE(events[0].on);
    EXPECT_EQ(events[0].note, 64);
    EXPECT_EQ(events[0].velocity, 100);
    EXPECT_AT_MS(events[0].ms, 0);
    EXPECT_FALSE(events[1].on);
    EXPECT_EQ(events[1].velocity, 1); // every Note Off of the player
    EXPECT_AT_MS(events[1].ms, 120);
}

TEST(NotePlayer, PairedStringsAreStruckTwice)
{
    PlayerRig rig;
    rig.markRequest();
    rig.player.playPosition(0, 12, true, true);
    rig.finish();
    std::vector<NoteEvent> e = rig.timedEvents();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_TRUE(e[0].on && !e[1].on && e[2].on && !e[3].on);
    EXPECT_AT_MS(e[0].ms, 0);
    EXPECT_AT_MS(e[1].ms, 80);
    EXPECT_AT_MS(e[2].ms, 80);
    EXPECT_AT_MS(e[3].ms, 200);
}

TEST(NotePlayer, ANewNoteOnASoundingStringSilencesTheOldOneFirst)
{
    PlayerRig rig;
    rig.app.preferences.values.noteDuration = 2000;
    rig.player.playPosition(0, 12, true, false);
    ASSERT_TRUE(waitForNoteOns(rig.port, 1));
    rig.app.preferences.values.noteDuration = 50;
    rig.player.playPosition(0, 0, true, false);
    rig.finish();
    std::vector<NoteEvent> e = noteEvents(rig.port.messages());
    ASSERT_EQ(e.size(), 4u);
    EXPECT_TRUE(e[0].on && e[0].note == 64);
    EXPECT_TRUE(!e[1].on && e[1].note == 64 && e[1].velocity == 1);
    EXPECT_TRUE(e[2].on && e[2].note == 65);
    EXPECT_TRUE(!e[3].on && e[3].note == 65);
    EXPECT_LT(e[1].ms, 1000.0); // cut off, not left to its full duration
}

TEST(NotePlayer, ASequencePlaysBackToBackOnTheFirstVoice)
{
    PlayerRig rig;
    rig.markRequest();
    rig.player.playSequence({40, 42, 44}, true, 50); // pairs has no effect on a sequence
    rig.finish();
    std::vector<NoteEvent> e = rig.timedEvents();
    ASSERT_EQ(e.size(), 6u);
    for (int k = 0; k < 3; ++k) {
        const NoteEvent& on = e[static_cast<std::size_t>(2 * k)];
        const NoteEvent& off = e[static_cast<std::size_t>(2 * k + 1)];
        EXPECT_TRUE(on.on && !off.on);
        EXPECT_EQ(on.note, 40 + 2 * k);
        EXPECT_EQ(on.channel, 0);
        EXPECT_AT_MS(on.ms, 50.0 * k);
        EXPECT_AT_MS(off.ms, 50.0 * (k + 1));
    }
}

TEST(NotePlayer, StopSendsExactlySystemReset)
{
    PlayerRig rig;
    rig.app.preferences.values.noteDuration = 5000;
    rig.player.playNotes(tuningNotes(rig.doc), false, 10);
    ASSERT_TRUE(waitForNoteOns(rig.port, 2));
    rig.port.clear();
    rig.player.stopPlayer();
    EXPECT_TRUE(rig.player.waitUntilIdle(std::chrono::milliseconds(0)));
    ASSERT_EQ(rig.port.messages().size(), 1u);
    EXPECT_EQ(rig.port.messages()[0].message.word(), 0x0000FFFFu);

    // With no worker running, a stop still sends the reset, and nothing else.
    rig.port.clear();
    rig.player.stopPlayer();
    ASSERT_EQ(rig.port.messages().size(), 1u);
    EXPECT_EQ(rig.port.messages()[0].message.word(), 0x0000FFFFu);
}

TEST(NotePlayer, AfterAStopTheNextRequestStartsAFreshWorker)
{
    PlayerRig rig;
    rig.player.playPosition(0, 12, true, false);
    rig.player.stopPlayer();
    rig.port.clear();
    rig.player.playPosition(1, 12, true, false);
    rig.finish();
    EXPECT_EQ(noteEvents(rig.port.messages()).size(), 2u);
}

TEST(NotePlayer, ARequestWhileAScalePlaysStopsEverythingFirst)
{
    PlayerRig rig;
    rig.player.playSequence({40, 42, 44, 45, 47, 49, 51, 52}, false, 100);
    ASSERT_TRUE(waitForNoteOns(rig.port, 1));
    rig.player.playNotes(tuningNotes(rig.doc), false, 10);
    rig.finish();
    std::vector<TimedMessage> messages = rig.port.messages();
    std::size_t reset = indexOfReset(messages);
    ASSERT_LT(reset, messages.size());
    std::vector<TimedMessage> before(messages.begin(), messages.begin() + static_cast<long>(reset));
    std::vector<TimedMessage> after(messages.begin() + static_cast<long>(reset) + 1, messages.end());
    EXPECT_LT(noteOns(before).size(), 8u); // the scale was cut short
    std::vector<int> notes;
    for (const NoteEvent& on : noteOns(after))
        notes.push_back(on.note);
    EXPECT_EQ(notes, (std::vector<int>{40, 45, 50, 55, 59, 64}));
}

TEST(NotePlayer, AScaleStartingOverASoundingNoteSilencesIt)
{
    PlayerRig rig;
    rig.app.preferences.values.noteDuration = 5000;
    rig.player.playPosition(0, 12, true, false);
    ASSERT_TRUE(waitForNoteOns(rig.port, 1));
    rig.player.playSequence({50, 52}, false, 30);
    rig.finish();
    std::vector<NoteEvent> e = noteEvents(rig.port.messages());
    ASSERT_GE(e.size(), 2u);
    EXPECT_TRUE(!e[1].on && e[1].note == 64);
    expectNoHangingNotes(rig.port.messages());
}

TEST(NotePlayer, NoWakeIsLostUnderManyQuickRequests)
{
    PlayerRig rig;
    rig.app.preferences.values.noteDuration = 1;
    for (int i = 0; i < 300; ++i) {
        rig.player.playPosition(i % 6, i % 13, true, false);
        ASSERT_TRUE(rig.player.waitUntilIdle(std::chrono::seconds(10))) << "request " << i;
    }
    EXPECT_EQ(noteOns(rig.port.messages()).size(), 300u);
}

TEST(NotePlayer, QuickRequestsFromSeveralThreadsLeaveNoNoteHanging)
{
    PlayerRig rig;
    rig.app.preferences.values.noteDuration = 3;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&rig, t] {
            for (int i = 0; i < 150; ++i) {
                if (i % 50 == 49)
                    rig.player.playSequence({40 + t, 41 + t}, false, 2);
                else
                    rig.player.playPosition((i + t) % 6, (i * 7 + t) % 13, true, i % 3 == 0);
                if (i % 10 == 0)
                    std::this_thread::sleep_for(std::chrono::microseconds(300));
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    rig.finish();
    // A stop may have ended sounding notes with System Reset; count only
    // what followed the last one.
    std::vector<TimedMessage> messages = rig.port.messages();
    auto lastReset = std::find_if(messages.rbegin(), messages.rend(), [](const TimedMessage& m) {
        return m.message == MidiMessage::systemReset();
    });
    expectNoHangingNotes(std::vector<TimedMessage>(lastReset.base(), messages.end()));
}

TEST(NotePlayer, ChoosingADeviceStopsThePlayer)
{
    PlayerRig rig;
    rig.app.preferences.values.noteDuration = 5000;
    rig.player.playPosition(0, 12, true, false);
    ASSERT_TRUE(waitForNoteOns(rig.port, 1));
    rig.midi.selectDevice(2);
    EXPECT_TRUE(rig.player.waitUntilIdle(std::chrono::milliseconds(0)));
    EXPECT_EQ(rig.port.messages().back().message, MidiMessage::systemReset());
    EXPECT_EQ(rig.port.closeCount(), 1);
}

TEST(NotePlayer, AVoiceOfAnInstrumentWithMoreStringsStillFinishes)
{
    PlayerRig rig;
    rig.app.preferences.values.noteDuration = 100;
    rig.player.playPosition(5, 12, true, false);
    ASSERT_TRUE(waitForNoteOns(rig.port, 1));
    // Choosing a tuning of a four-string instrument does not stop the player.
    rig.useInstrument("Bass Guitar");
    rig.finish();
    std::vector<NoteEvent> e = noteEvents(rig.port.messages());
    ASSERT_EQ(e.size(), 2u);
    EXPECT_FALSE(e[1].on);
    EXPECT_EQ(e[1].channel, 5);
}

TEST(NotePlayer, AnUnopenableDeviceIsReportedOncePerRequestWhileTimingGoesOn)
{
    PlayerRig rig;
    std::atomic<int> reports = 0;
    rig.midi.setOpenErrorHandler([&](const std::string& text) {
        EXPECT_EQ(text, "Error opening MIDI device");
        ++reports;
    });
    rig.port.setOpenFails(true);
    rig.app.preferences.values.tuningNoteDelay = 10;
    rig.app.preferences.values.noteDuration = 20;
    rig.player.playNotes(tuningNotes(rig.doc), false, 10);
    rig.finish();
    EXPECT_EQ(reports, 1);
    rig.player.playPosition(0, 12, true, false);
    rig.finish();
    EXPECT_EQ(reports, 2);
    EXPECT_TRUE(rig.port.messages().empty());
}

TEST(NotePlayer, ConfirmDeviceAsksOnlyWithoutADevice)
{
    struct Case {
        int device;
        bool answer;
        bool confirmed;
        int questions;
        int preferencesOpened;
    };
    const Case cases[] = {
        {1, true, true, 0, 0},
        {0, true, false, 1, 1}, // Yes: choose one now, play nothing
        {0, false, true, 1, 0}, // No: play without a device
    };
    for (const Case& c : cases) {
        PlayerRig rig;
        rig.midi.selectDevice(c.device);
        ScriptedPrompt prompt(c.answer);
        int opened = 0;
        EXPECT_EQ(rig.player.confirmDevice(prompt, [&] { ++opened; }), c.confirmed);
        EXPECT_EQ(prompt.questionCount, c.questions);
        EXPECT_EQ(opened, c.preferencesOpened);
        if (c.questions) {
            EXPECT_EQ(prompt.lastTitle, "Device Select");
            EXPECT_EQ(prompt.lastText, "No MIDI Device Selected\n\nDo you want to select one now ?");
        }
    }
}
