#pragma once

#include "music/PitchClass.h"

#include <array>
#include <optional>
#include <string_view>

// A name a tuning's string may be given, with its pitch class.
struct StringNoteName {
    const char* name;
    PitchClass pitch;
};

// The 21 accepted names, in the order they are tried: each two-letter name
// before its one-letter one, so "Gb" wins over "G".
extern const std::array<StringNoteName, 21> StringNoteNames;

// Reads the pitch classes of a tuning's n strings from names listed from the
// last string to the first ("E A D G B E"). Case is ignored; names may be
// separated by commas, full stops, spaces and hyphens, or follow each other
// where no flat can be read ("EAD"). Text after the n-th name is ignored.
// No value when a name is unknown or fewer than n are given. Entries from n
// on are -1.
std::optional<std::array<PitchClass, 12>> parseStringNames(std::string_view text, int stringCount);
