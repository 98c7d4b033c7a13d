#pragma once

#include "fretboard/BoardLayout.h"
#include "fretboard/BoardRect.h"
#include "fretboard/Neck.h"

#include <array>

// What the board's layout depends on.
struct BoardSpec {
    BoardRect rect;           // the drawing rectangle
    int textHeight = 0;       // ascent + descent of the font selected for the board
    int stringCount = 0;      // 1..12
    bool graphicalFrets = false;
    bool notesOverFrets = false;
    bool paper = false;
    double zoom = 1.0;        // the view's zoom (screen only): the fixed margins and caps follow it
    Neck neck;                // the frets shown and the capo
};

// Where every element of the board lies inside the drawing rectangle: the
// board with its margins, the nut, the frets by the equal-temperament rule
// with the last at the board's right end, the cells between them, the
// strings, the marker columns and the capo.
struct BoardGeometry {
    int margin = 0;    // left margin, also the open-string column's room
    int topMargin = 0; // room above the board for the fret numbers
    BoardRect board;
    BoardRect nut;
    BoardRect surround; // behind the frets, from the nut to the board's right
    int fretAreaTop = 0;
    int fretAreaBottom = 0;
    int fretWireWidth = 0;
    int frets = Neck::DescribedFrets;
    std::array<int, Neck::MaxFrets> fretX{};       // the rule's x of fret f + 1
    std::array<BoardRect, Neck::MaxFrets> wires{}; // zero width with simple frets
    std::array<BoardRect, Neck::MaxFrets> cells{}; // the space before wire f + 1
    BoardRect lastStrip;                           // after the last wire
    BoardRect capoBar;                             // empty without a capo
    std::array<BoardRect, 12> strings{};           // each string's rectangle when drawn graphically
    BoardLayout layout;
};

BoardGeometry layOutBoard(const BoardSpec& spec);

// The relative thickness of a graphical string, k = string count - string
// index, 1..20: the last string is the thickest.
double thicknessFactor(int k);

// A string of a paired-string instrument is drawn as two strings inside
// its rectangle.
struct StringPair {
    BoardRect upper;
    BoardRect lower;
};
StringPair pairedStrings(const BoardRect& string);
