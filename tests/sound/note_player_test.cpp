/*
 * Plays notes, tunings and sequences through a rig and checks the MIDI messages its port recorded,
 * down to channel, note, velocity and millisecond. A test sets preferences, sends requests, moves
 * the rig's clock where the moment matters, and calls finish() so that pending notes run out
 * before the messages are read. Times are counted from rig.started, so clearing the port does not
 * shift them. Two tests run on a real-time rig instead and check only counts and balance, as exact
 * times cannot be foreseen there. The last tests cover changing the output device while the player
 * is in use.
 */
#include "PlayerRig.h"
#include "sound/ports/DeviceSwitch.h"
#include "support/ScriptedPrompt.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

namespace {

// Gives messages.size() when no reset was sent, so a caller must compare the result with the size
// before using it as an index.
std::size_t indexOfReset(const std::vector<TimedMessage>& messages)
{
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (messages[i].message == MidiMessage::systemReset())
            return i;
    }
    return messages.size();
}

// Every Note On is followed by a Note Off of the same note on its channel.
void expectNoHangingNotes(const std::vector<TimedMessage>& messages)
{
    // Counts how often each note sounds on each channel. The count stops at zero, so a Note Off
    // with no Note On before it is ignored and cannot hide a later note left sounding.
    std::map<std::pair<int, int>, int> sounding;
    for (const NoteEvent& e : noteEvents(messages)) {
        int& count = sounding[{e.channel, e.note}];
        count = e.on ? count + 1 : std::max(0, count - 1);
    }
    for (const auto& [key, count] : sounding)
        EXPECT_EQ(count, 0) << "channel " << key.first << " note " << key.second;
}

// Each check carries the expected time or note in its failure text, which tells apart the many
// calls made from one test.
void expectEvent(const NoteEvent& e, bool on, int channel, int note, int velocity, long long ms)
{
    EXPECT_EQ(e.on, on) << "at " << ms;
    EXPECT_EQ(e.channel, channel) << "at " << ms;
    EXPECT_EQ(e.note, note) << "at " << ms;
    EXPECT_EQ(e.velocity, velocity) << "at " << ms;
    EXPECT_EQ(e.ms, ms) << "note " << note << (on ? " on" : " off");
}

InstrumentDef twelveStrings()
{
    InstrumentDef instrument;
    instrument.name = "Twelve";
    instrument.stringCount = 12;
    instrument.midiProgram = 46;
    TuningDef tuning;
    tuning.name = "Fourths";
    // Gives 90, 85, 80 and so on down to 35 for the last string. No two strings share a note, so a
    // note found in the log identifies its string.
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
    // Plays each string open, so that every voice is used once and the notes are exactly those of
    // the tuning.
    for (int s = 0; s < 12; ++s)
        rig.playPosition(s, Neck{}.openColumn());
    rig.finish();

    // Keyed by channel, so two strings sharing a channel would leave fewer than twelve entries.
    // Strings 0 to 8 use the channel of their own number and strings 9 to 11 move up by one, to 10
    // to 12, because General MIDI keeps channel 9, counted from zero, for percussion.
    std::map<int, int> noteOfChannel;
    for (const NoteEvent& on : noteOns(rig.port.messages()))
        noteOfChannel[on.channel] = on.note;
    EXPECT_EQ(noteOfChannel, (std::map<int, int>{{0, 90}, {1, 85}, {2, 80}, {3, 75}, {4, 70}, {5, 65},
                                                 {6, 60}, {7, 55}, {8, 50}, {10, 45}, {11, 40}, {12, 35}}));
    // The program change has to come before the first note, or that note would sound with whatever
    // program the channel had.
    EXPECT_EQ(rig.port.messages().front().message.kind(), 0xC0);
    EXPECT_EQ(rig.port.messages().front().message.data1, 46);
}

TEST(NotePlayer, WithoutADeviceNothingIsPlayedOrReported)
{
    PlayerRig rig;
    int reports = 0;
    rig.midi.setOpenErrorHandler([&](const std::string&) { ++reports; });
    // Choice 0 means no device, which is not an open error: the handler must stay uncalled even
    // though notes are requested.
    rig.midi.selectDevice(0);
    rig.playPosition(0, 12);
    rig.doc.setMode(ModeChords);
    for (int s = 0; s < 6; ++s)
        rig.doc.markCell(s, 2);
    rig.request(PlayRequest::PluckChord); // its timing runs, with nothing sent
    rig.finish();
    EXPECT_TRUE(rig.port.messages().empty());
    EXPECT_EQ(reports, 0);
}

TEST(NotePlayer, ASingleNoteSoundsForExactlyTheNoteDuration)
{
    PlayerRig rig;
    rig.playPosition(1, 4); // B string, fret 5: E 64
    rig.finish();
    std::vector<TimedMessage> messages = rig.port.messages();
    // One program change, one Note On and one Note Off. The exact count also guards the two
    // indexed events below.
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].message, MidiMessage::programChange(1, 25));
    EXPECT_EQ(messages[0].time, rig.started);
    std::vector<NoteEvent> e = rig.events();
    expectEvent(e[0], true, 1, 64, 100, 0);
    expectEvent(e[1], false, 1, 64, 1, 120); // every Note Off of the player has velocity 1
}

TEST(NotePlayer, PairedStringsAreStruckTwice)
{
    PlayerRig rig;
    // The second stroke comes 80 ms after the first and cuts it off, so the Note Off at 80
    // precedes the Note On at 80. The second stroke then lasts the full 120 ms and ends at 200.
    rig.useInstrument("Mandolin");
    rig.playPosition(0, 12);
    rig.finish();
    std::vector<NoteEvent> e = rig.events();
    ASSERT_EQ(e.size(), 4u);
    expectEvent(e[0], true, 0, 76, 100, 0);
    expectEvent(e[1], false, 0, 76, 1, 80);
    expectEvent(e[2], true, 0, 76, 100, 80);
    expectEvent(e[3], false, 0, 76, 1, 200);
}

TEST(NotePlayer, ANewNoteOnASoundingStringSilencesTheOldOneFirst)
{
    PlayerRig rig;
    rig.app.preferences.values.noteDuration = 2000;
    rig.playPosition(0, 12);
    rig.clock.advance(30);
    // The duration is changed between the two notes to show which one each note uses: the second
    // lasts 50 ms from its start at 30 and ends at 80. The first would have lasted until 2000 had
    // it not been cut off.
    rig.app.preferences.values.noteDuration = 50;
    rig.playPosition(0, 0);
    rig.finish();
    std::vector<NoteEvent> e = rig.events();
    ASSERT_EQ(e.size(), 4u);
    expectEvent(e[0], true, 0, 64, 100, 0);
    expectEvent(e[1], false, 0, 64, 1, 30); // cut off, not left to its full duration
    expectEvent(e[2], true, 0, 65, 100, 30);
    expectEvent(e[3], false, 0, 65, 1, 80);
}

TEST(NotePlayer, ASequencePlaysBackToBackOnTheFirstVoice)
{
    PlayerRig rig;
    PlaySettings paired = rig.settings();
    paired.pairs = true; // no effect on a sequence
    rig.player.playSequence({40, 42, 44}, 50, paired);
    rig.finish();
    std::vector<NoteEvent> e = rig.events();
    ASSERT_EQ(e.size(), 6u);
    for (int k = 0; k < 3; ++k) {
        // Note k starts at 50 * k and ends at 50 * (k + 1), the moment the next one starts. At
        // that shared time the Note Off comes first: 40 ends at 50, then 42 starts at 50.
        expectEvent(e[static_cast<std::size_t>(2 * k)], true, 0, 40 + 2 * k, 100, 50 * k);
        expectEvent(e[static_cast<std::size_t>(2 * k + 1)], false, 0, 40 + 2 * k, 1, 50 * (k + 1));
    }
}

TEST(NotePlayer, StopSendsExactlySystemReset)
{
    PlayerRig rig;
    rig.app.preferences.values.noteDuration = 5000;
    rig.request(PlayRequest::Tuning);
    // At 60 ms the second string of the tuning is due, and with a duration of 5000 ms the first
    // still sounds. So two notes are sounding when the player is stopped.
    rig.clock.advance(60);
    rig.clock.settle();
    ASSERT_EQ(noteOns(rig.port.messages()).size(), 2u);
    rig.port.clear();
    rig.player.stopPlayer();
    // A wait of zero succeeds only if the player is already idle, so stopPlayer() must not return
    // while work is still pending.
    EXPECT_TRUE(rig.player.waitUntilIdle(std::chrono::milliseconds(0)));
    // The two sounding notes get no Note Off of their own; the reset alone ends them.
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
    rig.playPosition(0, 12);
    rig.player.stopPlayer();
    // Drops the first note and the reset, leaving only what the new request sends. The clock has
    // not been advanced, so the second note is still due at 0.
    rig.port.clear();
    rig.playPosition(1, 12);
    rig.finish();
    std::vector<NoteEvent> e = rig.events();
    ASSERT_EQ(e.size(), 2u);
    expectEvent(e[0], true, 1, 59, 100, 0);
    expectEvent(e[1], false, 1, 59, 1, 120);
}

// The System Reset that ends a stop sets every channel of a General MIDI
// device back to its first program (piano): the next notes must carry
// their own program again.
TEST(NotePlayer, AfterAStopTheNextTuningSendsItsProgramAgain)
{
    PlayerRig rig;
    rig.request(PlayRequest::Tuning);
    rig.finish();
    rig.player.stopPlayer();
    rig.port.clear();
    rig.request(PlayRequest::Tuning);
    rig.finish();
    std::vector<TimedMessage> messages = rig.port.messages();
    // Six strings with a program change, a Note On and a Note Off each. Without the resent
    // programs there would be only twelve.
    ASSERT_EQ(messages.size(), 18u);
    int noteOnCount = 0;
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const MidiMessage& m = messages[i].message;
        if (m.kind() != 0x90)
            continue;
        ++noteOnCount;
        // Keeps i - 1 below from wrapping round when a Note On is the very first message.
        ASSERT_GT(i, 0u);
        EXPECT_EQ(messages[i - 1].message, MidiMessage::programChange(m.channel(), 25)) << "channel " << m.channel();
    }
    EXPECT_EQ(noteOnCount, 6);
}

TEST(NotePlayer, ARequestWhileAScalePlaysStopsEverythingFirst)
{
    PlayerRig rig;
    rig.player.playSequence({40, 42, 44, 45, 47, 49, 51, 52}, 100, rig.settings());
    rig.clock.advance(100);
    // At 150 ms the second note of the scale, started at 100, is halfway through.
    rig.clock.advance(50);
    rig.request(PlayRequest::Tuning);
    rig.finish();
    std::vector<TimedMessage> messages = rig.port.messages();
    std::size_t reset = indexOfReset(messages);
    ASSERT_LT(reset, messages.size());
    EXPECT_EQ(messages[reset].time, rig.started + std::chrono::milliseconds(150));
    std::vector<NoteEvent> before =
        noteEvents({messages.begin(), messages.begin() + static_cast<long>(reset)}, rig.started);
    ASSERT_EQ(before.size(), 3u); // the scale was cut short in its second note
    expectEvent(before[2], true, 0, 42, 100, 100);
    std::vector<NoteEvent> after =
        noteEvents({messages.begin() + static_cast<long>(reset) + 1, messages.end()}, rig.started);
    std::vector<NoteEvent> ons;
    std::copy_if(after.begin(), after.end(), std::back_inserter(ons), [](const NoteEvent& e) { return e.on; });
    ASSERT_EQ(ons.size(), 6u);
    const int notes[] = {40, 45, 50, 55, 59, 64};
    // The tuning starts at once after the stop, at 150 and not at the scale's next step, then goes
    // from channel 5 to channel 0 every 60 ms. Its last note is due at 150 + 60 * 5 = 450.
    for (int i = 0; i < 6; ++i)
        expectEvent(ons[static_cast<std::size_t>(i)], true, 5 - i, notes[i], 100, 150 + 60 * i);
}

TEST(NotePlayer, AScaleStartingOverASoundingNoteSilencesIt)
{
    PlayerRig rig;
    rig.app.preferences.values.noteDuration = 5000;
    rig.playPosition(0, 12);
    rig.clock.advance(20);
    // The sequence uses the first voice, where note 64 would sound until 5000. It has to end at
    // 20, before 50 starts on the same channel.
    rig.player.playSequence({50, 52}, 30, rig.settings());
    rig.finish();
    std::vector<NoteEvent> e = rig.events();
    ASSERT_EQ(e.size(), 6u);
    expectEvent(e[0], true, 0, 64, 100, 0);
    expectEvent(e[1], false, 0, 64, 1, 20);
    expectEvent(e[2], true, 0, 50, 100, 20);
    expectEvent(e[3], false, 0, 50, 1, 50);
    expectEvent(e[4], true, 0, 52, 100, 50);
    expectEvent(e[5], false, 0, 52, 1, 80);
}

TEST(NotePlayer, NoWakeIsLostUnderManyQuickRequests)
{
    RealTimePlayerRig rig;
    rig.app.preferences.values.noteDuration = 1;
    for (int i = 0; i < 300; ++i) {
        rig.playPosition(i % 6, i % 13);
        // A request whose wake-up went missing would leave the player busy until this wait runs
        // out. Waiting after each request also keeps a later note from replacing an earlier one,
        // so the total must be exactly 300.
        ASSERT_TRUE(rig.player.waitUntilIdle(std::chrono::seconds(10))) << "request " << i;
    }
    EXPECT_EQ(noteOns(rig.port.messages()).size(), 300u);
}

TEST(NotePlayer, QuickRequestsFromSeveralThreadsLeaveNoNoteHanging)
{
    RealTimePlayerRig rig;
    rig.app.preferences.values.noteDuration = 3;
    PlaySettings settings = rig.settings();
    PlaySettings paired = settings;
    paired.pairs = true;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop changes it while earlier threads run. The rig
        // and both settings are shared by reference and outlive the threads, which are joined
        // below.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 150; ++i) {
                // Holds for i = 49, 99 and 149, so each thread mixes three sequences into its 147
                // single notes.
                if (i % 50 == 49)
                    rig.player.playSequence({40 + t, 41 + t}, 2, settings);
                else
                    rig.player.playPosition((i + t) % 6, 40 + (i * 7 + t) % 13, i % 3 == 0 ? paired : settings);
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
    // base() of the reverse iterator points just past the last reset. If there was none it is the
    // beginning, and the whole log is counted.
    expectNoHangingNotes(std::vector<TimedMessage>(lastReset.base(), messages.end()));
}

TEST(NotePlayer, AVoiceLeftByAnInstrumentWithMoreStringsStillFinishes)
{
    PlayerRig rig;
    rig.app.preferences.values.noteDuration = 100;
    rig.playPosition(5, 12);
    rig.clock.advance(10);
    // Choosing a tuning of a four-string instrument does not stop the
    // player; its tuning plays on the first four voices.
    rig.useInstrument("Bass Guitar");
    // The bass tuning has no use for voice 5, whose note began at 0. Its Note Off must still come
    // at 100, neither lost nor brought forward by the change of instrument.
    rig.request(PlayRequest::Tuning);
    rig.finish();
    std::vector<NoteEvent> e = rig.events();
    auto offOfSixthString = std::find_if(e.begin(), e.end(), [](const NoteEvent& n) { return !n.on && n.channel == 5; });
    ASSERT_NE(offOfSixthString, e.end());
    expectEvent(*offOfSixthString, false, 5, 40, 1, 100);
    // One note on the sixth string and four of the bass tuning.
    EXPECT_EQ(noteOns(rig.port.messages()).size(), 5u);
}

TEST(NotePlayer, AnUnopenableDeviceIsReportedOnceWhileTimingGoesOn)
{
    PlayerRig rig;
    std::atomic<int> reports = 0;
    rig.midi.setOpenErrorHandler([&](const std::string& text) {
        EXPECT_EQ(text, "Error opening MIDI device \"Synth A\": port gone");
        ++reports;
    });
    rig.port.setOpenFails(true);
    rig.request(PlayRequest::Tuning);
    rig.finish();
    // Five delays between six strings and the length of the last note: 420 ms.
    EXPECT_EQ(rig.clock.now() - rig.started, std::chrono::milliseconds(5 * 60 + 120)); // timing went on
    EXPECT_EQ(reports, 1);
    // The next requests stay silent until a device is chosen again.
    rig.playPosition(0, 12);
    rig.request(PlayRequest::Tuning);
    rig.finish();
    EXPECT_EQ(reports, 1);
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
        // The title and text are compared only when a question was expected; with a device chosen
        // none is asked.
        if (c.questions) {
            EXPECT_EQ(prompt.lastTitle, "Device Select");
            EXPECT_EQ(prompt.lastText, "No MIDI Device Selected\n\nDo you want to select one now ?");
        }
    }
}

TEST(DeviceSwitch, ChoosingADeviceStopsThePlayerThenOpensTheNewDeviceAtOnce)
{
    PlayerRig rig;
    rig.app.preferences.values.noteDuration = 5000;
    rig.playPosition(0, 12);
    rig.clock.settle();
    DeviceSwitch devices(rig.player, rig.midi);
    // Starts at -1, which is neither answer, so that a callback that never ran is told apart from
    // one that reported failure.
    std::atomic<int> told = -1;
    devices.choose(2, [&](bool opened) { told = opened; });
    // Checked before waiting for the device: the stop and the close of the old device are finished
    // when choose() returns, while opening may still be going on.
    EXPECT_TRUE(rig.player.waitUntilIdle(std::chrono::milliseconds(0)));
    EXPECT_EQ(rig.port.messages().back().message, MidiMessage::systemReset()); // to the old device
    EXPECT_EQ(rig.port.closeCount(), 1);
    devices.waitUntilOpened();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(rig.port.openCount(), 2);
    // The port counts devices from 0 but choice 0 means none, so choice 2 opens index 1.
    EXPECT_EQ(rig.port.openedIndex(), 1);
    EXPECT_EQ(rig.midi.selectedDevice(), 2);

    // The first note finds the device open.
    rig.playPosition(0, 12);
    rig.clock.settle();
    EXPECT_EQ(rig.port.openCount(), 2);
}

TEST(DeviceSwitch, ReadyTellsWhetherTheChoiceOpened)
{
    struct Case {
        const char* what;
        int choice;
        bool openFails;
        bool opened;
    };
    const Case cases[] = {
        {"a device that opens", 3, false, true},
        {"no device", 0, false, false},
        {"a device that cannot be opened", 1, true, false},
        {"a stored choice beyond the devices", 4, false, false},
    };
    for (const Case& c : cases) {
        PlayerRig rig;
        rig.port.setOpenFails(c.openFails);
        int reports = 0;
        rig.midi.setOpenErrorHandler([&](const std::string&) { ++reports; });
        DeviceSwitch devices(rig.player, rig.midi);
        std::atomic<int> told = -1;
        devices.choose(c.choice, [&](bool opened) { told = opened; });
        devices.waitUntilOpened();
        EXPECT_EQ(told, c.opened) << c.what;
        // The choice is kept even if it could not be opened, including one past the end of the
        // device list.
        EXPECT_EQ(rig.midi.selectedDevice(), c.choice) << c.what;
        EXPECT_EQ(reports, 0) << c.what << ": the first note reports, not the choice";
    }
}
