#pragma once

#include "music/InstrumentDef.h"
#include "music/PitchClass.h"

#include <vector>

// The strings of one tuning from the lowest to the highest as a chord chart
// reads them (the tuning's last string first), and the frets of the neck.
struct NeckStrings {
    struct String {
        int index = 0;         // the string's index in the tuning
        PitchClass openPitch = -1; // -1: the string has no pitch and never sounds
        int openNote = -1;     // MIDI note of the open string
    };
    std::vector<String> strings;
    int frets = 12;

    PitchClass pitchAt(const String& string, int fret) const { return (string.openPitch + fret) % 12; }
};

NeckStrings neckStrings(const TuningDef& tuning, int stringCount, int frets);

// A place on the neck: the string's index in the tuning, the fret (0 the
// open string).
struct FretCell {
    int string = 0;
    int fret = 0;
    auto operator<=>(const FretCell&) const = default;
};
