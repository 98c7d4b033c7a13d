#pragma once

#include "ManualClock.h"
#include "core/DefaultData.h"
#include "fretboard/FretboardDoc.h"
#include "fretboard/PlayRequest.h"
#include "sound/player/NotePlayer.h"
#include "support/ScriptedPort.h"
#include "sound/player/SteadyClock.h"
#include "support/NamedRecords.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <vector>

// A note message as the tests compare it: on or off, channel, note,
// velocity, and its time in ms after `since`.
struct NoteEvent {
    bool on;
    int channel;
    int note;
    int velocity;
    long long ms;
};

inline std::vector<NoteEvent> noteEvents(const std::vector<TimedMessage>& messages,
                                         PlayerClock::TimePoint since)
{
    std::vector<NoteEvent> events;
    for (const TimedMessage& m : messages) {
        int kind = m.message.kind();
        if (kind != 0x90 && kind != 0x80)
            continue;
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(m.time - since).count();
        events.push_back({kind == 0x90, m.message.channel(), m.message.data1, m.message.data2, ms});
    }
    return events;
}

// For order alone: times from the first message.
inline std::vector<NoteEvent> noteEvents(const std::vector<TimedMessage>& messages)
{
    return noteEvents(messages, messages.empty() ? PlayerClock::TimePoint{} : messages.front().time);
}

inline std::vector<NoteEvent> noteOns(const std::vector<TimedMessage>& messages)
{
    std::vector<NoteEvent> ons;
    for (const NoteEvent& e : noteEvents(messages)) {
        if (e.on)
            ons.push_back(e);
    }
    return ons;
}

// A started application with the default data, its document on the first
// entries, and the real note player sending to a recording port whose first
// of three devices is chosen. On the manual clock every message is stamped
// with exactly the time the test moved the clock to; the real clock serves
// the tests of threads and wakes, which look at no times.
template <class Clock>
struct BasicPlayerRig : DefaultData {
    Clock clock;
    ScriptedPort port{clock, {"Synth A", "Synth B", "Synth C"}};
    MidiOutput midi{port};
    FretboardDoc doc{app};
    NotePlayer player{midi, clock};
    PlayerClock::TimePoint started = clock.now();

    BasicPlayerRig()
    {
        doc.replaceData();
        midi.selectDevice(1);
        PreferenceRecord& p = app.preferences.values;
        p.noteDuration = 120;
        p.tuningNoteDelay = 60;
        p.chordNoteDelay = 40;
        p.scaleNoteDuration = 50;
        p.velocity = 100;
    }

    void useInstrument(const char* name)
    {
        doc.chooseInstrument(*findByName(app.instruments, name));
    }

    PlaySettings settings() const { return playSettings(doc); }
    // A request carried out as the view carries it out.
    void request(PlayRequest request)
    {
        if (std::optional<RequestNotes> notes = requestNotes(doc, request))
            player.play(*notes, settings());
    }
    void playPosition(int string, int column)
    {
        if (std::optional<int> note = positionNote(doc, string, column))
            player.playPosition(string, *note, settings());
    }

    // The note messages, in ms since the rig was made.
    std::vector<NoteEvent> events() const { return noteEvents(port.messages(), started); }

    // Plays until every voice is idle.
    void finish()
    {
        if constexpr (std::is_same_v<Clock, ManualClock>)
            clock.playOut();
        else
            ASSERT_TRUE(player.waitUntilIdle(std::chrono::seconds(10))); // a lost wake leaves it waiting
    }
};

using PlayerRig = BasicPlayerRig<ManualClock>;
using RealTimePlayerRig = BasicPlayerRig<SteadyClock>;
