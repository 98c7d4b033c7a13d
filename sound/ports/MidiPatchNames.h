#pragma once

#include <array>

constexpr int MidiPatchCount = 128;

// The General MIDI program names as the patch lists show them, indexed by
// program number 0..127, then an empty entry that ends the table.
extern const std::array<const char*, MidiPatchCount + 1> MidiPatchNames;
