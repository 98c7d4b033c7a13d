#pragma once

#include "music/PitchClass.h"

#include <array>
#include <string>
#include <string_view>

// The tuning editor's MIDI notes, one per string index (string 0 first);
// -1 where none has been given. Its texts list them from the last string to
// the first, as the strings' names are listed.
using StringNotes = std::array<int, 12>;
using StringPitches = std::array<PitchClass, 12>;

// Where a tuning's lowest string starts when no MIDI note was given: E2.
constexpr int LowestStringStart = 40;

// Takes the decimal numbers of a typed "MIDI Notes" text (any run of
// non-digits separates them) as the notes of strings n-1, n-2, .. 0, each
// reduced modulo 128. Strings beyond the numbers given keep their notes.
void readMidiNotes(std::string_view text, int stringCount, StringNotes& notes);

// "40,45,50,55,59,64".
std::string midiNotesText(const StringNotes& notes, int stringCount);

// The last string takes `base`; each string above it the first note, at
// most 12 semitones above the string below, that has the string's pitch
// class. A string without a pitch class keeps its note and the next string
// is counted from 12 semitones higher.
void calculateMidiNotes(const StringPitches& pitches, int stringCount, int base, StringNotes& notes);

// Gives every string still without a note one worked out from the pitch
// classes: the last string from E2 upwards, each string above it from the
// note of the string below. Notes already given stay.
void fillMissingNotes(const StringPitches& pitches, int stringCount, StringNotes& notes);
