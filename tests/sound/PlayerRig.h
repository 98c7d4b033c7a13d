#pragma once

#include "core/DefaultData.h"
#include "fretboard/FretboardDoc.h"
#include "sound/NotePlayer.h"
#include "sound/RecordingPort.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A note message as the tests compare it: on or off, channel, note,
// velocity, and its time in ms after `since`.
struct NoteEvent {
    bool on;
    int channel;
    int note;
    int velocity;
    double ms;
};

inline std::vector<NoteEvent> noteEvents(const std::vector<TimedMessage>& messages,
                                         std::chrono::steady_clock::time_point since)
{
    std::vector<NoteEvent> events;
    for (const TimedMessage& m : messages) {
        int kind = m.message.kind();
        if (kind != 0x90 && kind != 0x80)
            continue;
        double ms = std::chrono::duration<double, std::milli>(m.time - since).count();
        events.push_back({kind == 0x90, m.message.channel(), m.message.data1, m.message.data2, ms});
    }
    return events;
}

// For order alone: times from the first message.
inline std::vector<NoteEvent> noteEvents(const std::vector<TimedMessage>& messages)
{
    return noteEvents(messages, messages.empty() ? std::chrono::steady_clock::time_point{}
                                                 : messages.front().time);
}

inline std::vector<NoteEvent> onlyOns(const std::vector<NoteEvent>& events)
{
    std::vector<NoteEvent> ons;
    for (const NoteEvent& e : events) {
        if (e.on)
            ons.push_back(e);
    }
    return ons;
}

inline std::vector<NoteEvent> noteOns(const std::vector<TimedMessage>& messages)
{
    return onlyOns(noteEvents(messages));
}

// Timed against the moment the request was made: every event is due at its
// offset from the voices' start, which comes after the request, so no event
// is ever early. How late it may be is generous, since other tests run at
// the same time; only the order and the spacing matter here.
constexpr double LateSlackMs = 35.0;

#define EXPECT_AT_MS(actual, expected)                                                            \
    do {                                                                                          \
        EXPECT_GE((actual), (expected));                                                          \
        EXPECT_LE((actual), (expected) + LateSlackMs);                                            \
    } while (false)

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
        doc.chooseInstrument(*app.instruments.findByName(name));
    }

    // Marks the moment of a request, for timing its messages.
    std::chrono::steady_clock::time_point requested;
    void markRequest() { requested = std::chrono::steady_clock::now(); }
    std::vector<NoteEvent> timedEvents() const { return noteEvents(port.messages(), requested); }

    // Plays until every voice is idle; a lost wake would leave it waiting.
    void finish() { ASSERT_TRUE(player.waitUntilIdle(std::chrono::seconds(10))); }
};
