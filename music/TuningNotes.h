#pragma once

#include "music/PitchClass.h"

#include <array>
#include <string>
#include <string_view>

// A tuning's MIDI notes, one per string index (string 0 first); -1 where a
// string has none. The editor's texts list them from the last string to the
// first, as the strings' names are listed.
using StringNotes = std::array<int, 12>;
using StringPitches = std::array<PitchClass, 12>;

// Where a tuning's lowest string starts when no MIDI note was given: E2.
constexpr int LowestStringStart = 40;
constexpr int HighestMidiNote = 127;

// The notes a tuning stores, or the string whose note is no MIDI note.
struct TuningNotes {
    StringNotes notes; // strings 0 .. n-1; -1 from n on
    int refusedString = -1; // index of a string whose note would pass 127
    bool fits() const { return refusedString < 0; }
};

// The notes of a "MIDI Notes" text for strings n-1, n-2, .. 0 (any run of
// non-digits separates the numbers), each as it is typed; the strings
// beyond the numbers given are calculated from their pitch classes: each
// the first note above the string below with its class (the last string,
// when no number is given, from E2 upwards). A typed number above 127, or
// a calculated note that would pass it, is refused.
TuningNotes typedTuningNotes(std::string_view text, const StringPitches& pitches, int stringCount);

// "&Calculate": only the first number of the text is kept, for the last
// string; every other string is calculated upwards from it.
TuningNotes calculatedTuningNotes(std::string_view text, const StringPitches& pitches, int stringCount);

// "40,45,50,55,59,64".
std::string midiNotesText(const StringNotes& notes, int stringCount);
