#pragma once

#include "fretboard/BoardRect.h"
#include "fretboard/Neck.h"

#include <array>

// The positions of the last board drawing that the markers, the fret
// numbers and the mouse handlers need. Columns 0 .. frets - 1 are frets
// 1 .. frets, column `frets` the open string (see Neck).
struct BoardLayout {
    int frets = Neck::DescribedFrets;
    std::array<int, Neck::MaxFrets> fretCentreX{}; // centre of fret wire c + 1
    std::array<int, Neck::MaxColumns> noteX{};     // centre of the markers of column c
    std::array<int, 12> stringY{};                 // string s, for s below the string count
    int fretNumberTop = 0;                         // the row of fret numbers above the board
    int fretNumberBottom = 0;
    BoardPoint boardOrigin;                        // the board image's corner in the view (screen only)

    // Left-handed drawing: every x becomes left + right - x, so the first
    // fret lies at the right of the span [left, right).
    void mirror(int left, int right);
};
