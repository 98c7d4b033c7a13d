#pragma once

#include "music/KeyDef.h"

#include <string>

class FretboardDoc;

// How a list of keys offered for the current scale or chord names one key:
// with automatic naming, as the board would spell the root once the key is
// chosen ("Bb"); otherwise, or with nothing to spell, every name of the key.
std::string keyListName(const FretboardDoc& doc, const KeyDef& key);
