#pragma once

#include "music/ChordDef.h"
#include "music/KeyDef.h"

#include <string>

// The status text before a search has tried its first combination.
inline constexpr const char* PreparingText = "Preparing to search ...";

// "Searching C Major ...": the key's first name and the definition's name.
std::string searchingText(const KeyDef& key, const std::string& definitionName);
// "Search Complete. (12 from 252)".
std::string completeText(int rows, int combinations);
// The score rounded half up and written "%3d" (" 43", "100"), so that the
// texts compare in numeric order.
std::string weightText(double score);
// "Bb Major": the root's written name and the definition's name.
std::string rowText(const std::string& rootName, const std::string& definitionName);
// "C/B#/Dbb Major": every name of the key joined by "/", and the chord's name.
std::string chordRowText(const KeyDef& key, const ChordDef& chord);
