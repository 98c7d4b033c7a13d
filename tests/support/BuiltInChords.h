#pragma once

// A fresh folder's chords: the sixteen of the first release, then the
// twenty-two guitarists use.
constexpr int BuiltInChordCount = 38;
// Every key with every built-in chord: what a chord search scores.
constexpr int ChordSearchCombinations = 12 * BuiltInChordCount;
