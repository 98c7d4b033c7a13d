#pragma once

#include "config/ColourTable.h"

#include <span>

// A whole colour table the colour dialog offers to take at once.
struct ColourPreset {
    const char* name;
    ColourTable::Values values;
};

// The built-in colours; a set whose neighbouring notes (a semitone apart),
// and every note against the board's background, stay apart for players
// with any of the three kinds of colour blindness; and a dark set whose text
// reads on every colour it is drawn over.
std::span<const ColourPreset> colourPresets();
