#pragma once

#include "music/RecordId.h"

#include <array>
#include <string>

// A scale by the semitone steps between its notes; the last step returns to
// the root. Not tied to a key: the document spells it in the current one.
struct ScaleDef {
    std::string name;
    int stepCount = 0;
    std::array<int, 12> steps{};
    RecordId id = newRecordId();
};
