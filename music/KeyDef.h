#pragma once

#include "music/RecordId.h"

#include "music/PitchClass.h"

#include <string>
#include <vector>

// One pitch class with its written names (one to three), the first being
// the plain name.
struct KeyDef {
    std::vector<std::string> names;
    int nameCount = 0;
    std::string displayName; // the names joined by " / "
    PitchClass pitch = 0;
    bool selected = false;   // chosen for a scale or chord search
    RecordId id = newRecordId();

    const std::string& firstName() const
    {
        static const std::string none;
        return names.empty() ? none : names.front();
    }
};
