#pragma once

#include "music/KeySet.h"

#include <array>
#include <string>
#include <vector>

// The written notes of a scale or a chord, in degree order.
struct ScaleSpelling {
    std::vector<std::string> names;      // one per degree, at most 3 characters
    std::vector<PitchClass> pitches;     // the pitch class of each degree
};

// Chooses one written name per degree of the scale built on root with these
// steps (stepCount notes). Without autoNaming every degree takes its key's
// first name. With it, a scale of seven notes takes one letter per degree
// from the root's letter, and any other scale (or a seven-note scale no root
// name can write that way) names each note by its interval above the root;
// the root takes the name of its key that needs the fewest accidentals over
// the whole scale (first the fewest double ones), ties going to the key's
// name order. The work grows linearly with the number of notes.
ScaleSpelling spellScale(const KeySet& keys, const KeyDef& root, const int* steps, int stepCount,
                         bool autoNaming);

// The same for a chord's stepCount + 1 notes, each named by its degree label
// above the root (so 8 semitones is a sharp fifth).
ScaleSpelling spellChord(const KeySet& keys, const KeyDef& root, const int* steps, int stepCount,
                         bool autoNaming);

// The root's written name alone, as the spelling of the whole scale or
// chord chooses it (without autoNaming, the key's first name).
std::string spelledScaleRoot(const KeySet& keys, const KeyDef& root, const int* steps, int stepCount,
                             bool autoNaming);
std::string spelledChordRoot(const KeySet& keys, const KeyDef& root, const int* steps, int stepCount,
                             bool autoNaming);

// A name for every pitch class: the spelled name where the spelling holds
// the pitch class, the fallback's name elsewhere.
using PitchNames = std::array<std::string, 12>;
PitchNames namesByPitch(const ScaleSpelling& spelling, PitchNames fallback);
