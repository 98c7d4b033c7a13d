#pragma once

#include <optional>

class FretboardDoc;

// A cell of the board: a string index and a grid column (0..11 = frets
// 1..12, 12 = the open string).
struct BoardCell {
    int string = 0;
    int column = 0;

    bool operator==(const BoardCell&) const = default;
};

// Where a MIDI note played on an instrument goes on the board in Scales and
// Chords mode: that note's cell at the lowest fret of a string that has no
// cell marked yet, the first such string when two reach it at the same
// fret. None when no free string of the current tuning holds the note
// between its open string and fret 12.
std::optional<BoardCell> freeStringCell(const FretboardDoc& doc, int note);

// A Note On from a MIDI instrument, taken as the board takes a click: in
// the search modes it selects or deselects the note's pitch class; in
// Scales and Chords mode it marks freeStringCell, as a Ctrl-click marks a
// cell, and, as there, nothing in free play.
void takePlayedNote(FretboardDoc& doc, int note);
