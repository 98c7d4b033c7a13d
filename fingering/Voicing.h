#pragma once

#include "fingering/NeckStrings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One way to finger a chord: a fret for every string, low to high as in
// NeckStrings, MutedString for a string not struck.
struct Voicing {
    static constexpr int MutedString = -1;
    std::vector<int> frets;

    // The lowest fretted fret; 0 when only open strings sound.
    int position() const;
    int highestFret() const;
};

// Low to high, "x" for a muted string: "x32010", or with a dash between the
// strings when a fret passes 9: "8-10-10-9-8-8".
std::string voicingNotation(const Voicing& voicing);

// The voicing a notation names for this many strings; none when it is not
// one fret (or "x") a string.
std::optional<Voicing> voicingFromNotation(std::string_view notation, std::size_t strings);

// The struck strings' cells, low string first.
std::vector<FretCell> voicingCells(const Voicing& voicing, const NeckStrings& neck);
