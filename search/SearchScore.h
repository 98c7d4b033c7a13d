#pragma once

#include "music/PitchClass.h"

#include <array>
#include <vector>

using PitchSet = std::array<bool, 12>;

// The pitch classes of a definition built on root: root itself, then the
// running sum of the first stepCount steps, each taken modulo 12.
PitchSet definitionPitches(PitchClass root, const int* steps, int stepCount);

// The same pitch classes moved up by root semitones: a definition's pitch
// classes on root 0, transposed, are its pitch classes on root.
PitchSet transposed(const PitchSet& pitches, PitchClass root);

// The scale weight, 0 to 100: each selected pitch class that the scale holds
// adds 1 / max(selectedCount, noteCount), in pitch-class order in double
// precision, and the sum is multiplied by 100 (six of six notes give
// 99.99999999999999; see reachesThreshold).
double scaleScore(const PitchSet& selected, int selectedCount, const PitchSet& scaleNotes,
                  int noteCount);

// The chord weight, 0 to 100: like the scale weight, but only the first
// min(selected, noteCount) selected pitch classes (in order from A) are
// tested, so with more notes selected than the chord has, the later ones
// never count.
double chordScore(const std::vector<PitchClass>& selectedInOrder, const PitchSet& chordNotes,
                  int noteCount);
