#pragma once

#include "music/PitchClass.h"

#include <array>
#include <string>

// A scale by the semitone steps between its notes; the last step returns to
// the root. Not tied to a key: spelledNames and degreePitches hold its
// spelling in the current key.
struct ScaleDef {
    std::string name;
    int stepCount = 0;
    std::array<int, 12> steps{};
    std::array<std::string, 12> spelledNames;
    std::array<PitchClass, 12> degreePitches{};
};
