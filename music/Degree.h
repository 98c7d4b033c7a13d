#pragma once

#include "music/PitchClass.h"

// The 1-based number of the note, of a scale or chord built on root, whose
// pitch class is pitch; 0 when no note has it.
int degreeOf(PitchClass root, const int* steps, int stepCount, PitchClass pitch);
