#pragma once

#include "music/RecordId.h"

#include <array>
#include <string>

// A chord by the semitone steps between its notes; it has stepCount + 1
// notes, the root first.
struct ChordDef {
    std::string name;
    std::string symbol;
    int stepCount = 0;
    std::array<int, 12> steps{};
    std::array<std::string, 13> degreeLabels; // [0] is "R"
    RecordId id = newRecordId();
};
