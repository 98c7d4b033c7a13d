#pragma once

#include "core/DefaultData.h"
#include "fretboard/FretboardDoc.h"
#include "sound/NotePlayer.h"
#include "sound/RecordingPort.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A started application with the default data, its document on the first
// entries, and the real note player sending to a recording port whose first
// of three devices is chosen. Durations are short so tests run quickly.
struct PlayerRig : DefaultData {
    RecordingPort port{{"Synth A", "Synth B", "Synth C"}};
    MidiOutput midi{port};
    FretboardDoc doc{app};
    NotePlayer player{midi, doc};

    PlayerRig()
    {
        doc.selectFirstEntries();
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
        doc.currentInstrument = app.instruments.findByName(name);
        doc.currentTuning = &doc.currentInstrument->tunings.front();
    }

    // Plays until every voice is idle; a lost wake would leave it waiting.
    void finish() { ASSERT_TRUE(player.waitUntilIdle(std::chrono::seconds(10))); }
};

// A note message as the tests compare it: on or off, channel, note,
// velocity, and its time in ms after the first message of the list.
struct NoteEvent {
    bool on;
    int channel;
    int note;
    int velocity;
    double ms;
};

inline std::vector<NoteEvent> noteEvents(const std::vector<TimedMessage>& messages)
{
    std::vector<NoteEvent> events;
    if (messages.empty())
        return events;
    auto start = messages.front().time;
    for (const TimedMessage& m : messages) {
        int kind = m.message.kind();
        if (kind != 0x90 && kind != 0x80)
            continue;
        double ms = std::chrono::duration<double, std::milli>(m.time - start).count();
        events.push_back({kind == 0x90, m.message.channel(), m.message.data1, m.message.data2, ms});
    }
    return events;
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

// Events are never early; how late they may be is generous, since other
// tests run at the same time. Only the order and the size of the gaps matter.
constexpr double EarlySlackMs = 3.0;
constexpr double LateSlackMs = 35.0;

#define EXPECT_AT_MS(actual, expected)                                                            \
    do {                                                                                          \
        EXPECT_GE((actual), (expected) - EarlySlackMs);                                           \
        EXPECT_LE((actual), (expected) + LateSlackMs);                                            \
    } while (false)
