#pragma once

#include "fretboard/Neck.h"

// The cell the keyboard works on: a string, counted from 0 in the order the
// strings are drawn from the top, and a fret, 0 for the open string.
struct BoardCursor {
    enum class Move { Up, Down, Left, Right, Home, End };

    int string = 0;
    int fret = 0;

    // One key's step. Up and Down cross the strings as drawn; Left and Right
    // go along the neck as it is drawn, so a left-handed board, whose nut is
    // at the right, swaps them; Home is the open string, End the last fret.
    // The cursor stays on the board.
    BoardCursor moved(Move move, int stringCount, const Neck& neck, bool leftHanded) const;
    // The nearest cell of a board of that size (after the instrument or the
    // frets shown changed).
    BoardCursor clamped(int stringCount, const Neck& neck) const;
    int column(const Neck& neck) const { return neck.columnOfFret(fret); }

    bool operator==(const BoardCursor&) const = default;
};
