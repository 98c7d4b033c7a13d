#pragma once

#include "search/SearchRequest.h"

#include <string>

// The first column of a result row. With automatic naming the root is named
// as the board would spell it once the row is displayed ("Bb Major", "Eb
// Lydian"); without it a scale row takes the key's first name and a chord
// row every name of the key ("A#/Bb Major").
std::string scaleRowName(const SearchRequest& request, const KeyDef& key, const ScaleDef& scale);
std::string chordRowName(const SearchRequest& request, const KeyDef& key, const ChordDef& chord);
