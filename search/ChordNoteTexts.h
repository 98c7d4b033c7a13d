#pragma once

#include "music/ChordDef.h"
#include "music/KeySet.h"

#include <array>
#include <string>

// The chord search's Add and Subtract columns over the selection by pitch
// class.
using PitchMask = std::array<bool, 12>;

// The chord's notes that are not selected ("A/C#/E", or "None"): with
// autoNaming spelled from the key, otherwise written with their sharp names.
std::string addNotesText(const KeySet& keys, const KeyDef& key, const ChordDef& chord,
                         const PitchMask& selected, bool autoNaming);
// The selected notes that are not in the chord, with their sharp names.
std::string subtractNotesText(PitchClass root, const ChordDef& chord, const PitchMask& selected);
