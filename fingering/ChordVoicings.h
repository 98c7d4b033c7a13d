#pragma once

#include "fingering/Voicing.h"
#include "music/ChordDef.h"

#include <optional>
#include <vector>

struct VoicingRules {
    static constexpr int MinSpan = 3;
    static constexpr int MaxSpan = 6;
    static constexpr int MaxFingers = 4;

    int span = 4;               // frets under the fretting hand; open strings are free
    bool withoutFifth = false;  // the chord's fifth may be left out
    std::optional<PitchClass> bass; // the lowest sounding note, for an inversion
    bool adjacentStrings = false;   // the struck strings lie side by side
};

// Every playable voicing of the chord built on root: each struck string
// sounds a chord tone and every tone sounds (the fifth may be missing when
// the rules allow), the fretted notes lie within the span, and at most four
// fingers fret them, a barre across the lowest fret counting as one when no
// open string lies under it. Sorted by position, then by the highest fret,
// then string by string from the low one.
std::vector<Voicing> chordVoicings(const NeckStrings& neck, PitchClass root, const ChordDef& chord,
                                   const VoicingRules& rules);

// The pitch classes of the chord built on root, bit p for pitch class p.
unsigned chordPitchMask(PitchClass root, const ChordDef& chord);
