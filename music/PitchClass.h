#pragma once

#include <array>

// A pitch class: 0 to 11, A = 0, counting semitones upwards.
using PitchClass = int;

inline PitchClass pitchOfMidiNote(int note)
{
    return (note + 3) % 12;
}

// The octave number shown with a MIDI note (MIDI 60 is C in octave 5).
inline int octaveOfMidiNote(int note)
{
    return note / 12;
}

// Plain note names by pitch class, independent of keys.dat.
inline constexpr std::array<const char*, 12> SharpNoteNames = {
    "A", "A#", "B", "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#"};

inline constexpr const char* RootLabel = "R";

// Degree labels by distance in semitones above a chord's root, 1 to 23
// (index 0 is distance 1). From 12 on a tone lies above the octave: 12 is
// the root again and 13 to 23 are the extensions, 13 b9, 14 9, 15 #9, 17 11,
// 18 #11, 20 b13, 21 13.
inline constexpr std::array<const char*, 23> IntervalLabels = {
    "b2", "2",  "b3", "3",   "4",  "b5",  "5", "#5",  "6",  "b7",  "7", "R",
    "b9", "9",  "#9", "b11", "11", "#11", "5", "b13", "13", "#13", "7"};

// The label for a distance of 1 to 23 semitones, or empty text outside it.
inline const char* intervalLabel(long long distance)
{
    return distance >= 1 && distance <= int(IntervalLabels.size()) ? IntervalLabels[distance - 1] : "";
}
