#pragma once

#include <string>

class FretboardDoc;

// What a screen reader says of one cell of the board: "string 2, fret 3, D,
// degree 5, selected". The note is named as the board names it, its degree
// is its place in the scale or its label in the chord (left out when the
// note is in neither), and "selected" follows the marks of Scales and Chords
// mode or the selected notes of the search modes. A string counts from 1
// (the top one as drawn); fret 0 reads "open".
std::string describeCell(const FretboardDoc& doc, int string, int column);

// The board as a whole: the instrument, the tuning, the key with its scale
// or chord, and the mode.
std::string describeBoard(const FretboardDoc& doc);
