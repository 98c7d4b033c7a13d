#pragma once

#include "music/KeySet.h"

#include <string>
#include <vector>

struct ScaleSpelling {
    std::vector<std::string> names;      // one per degree, at most 3 characters
    std::vector<PitchClass> pitches;     // the pitch class of each degree
};

// Chooses one written name per degree of the scale built on root with these
// steps. With autoNaming, prefers one letter per degree and no mix of sharps
// and flats, first without double accidentals, then with them; otherwise
// every degree takes its key's first name.
ScaleSpelling spellScale(const KeySet& keys, const KeyDef& root, const int* steps, int stepCount,
                         bool autoNaming);

struct ScaleDef;
// Spells the scale in the key and stores the result in its spelledNames and
// degreePitches.
void respell(ScaleDef& scale, const KeySet& keys, const KeyDef& key, bool autoNaming);
