#pragma once

#include "fretboard/BoardRect.h"
#include "fretboard/Neck.h"

// The board on a printed page: the board image's size is worked out as on
// screen for the view's client width and the frets shown, then scaled so that the board is one
// inch narrower than the printable width, centred, 1.5 inch below the top,
// with the information lines between 0.75 and 1.5 inch.
struct PaperPlacement {
    int ptX = 1; // device pixels per point, at least 1
    int ptY = 1;
    BoardRect board;
    BoardRect infoBand;

    static PaperPlacement forPage(int clientWidth, int stringCount, int pageWidth, int dpiX, int dpiY,
                                  int frets = Neck::DescribedFrets);
};
