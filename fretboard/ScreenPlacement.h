#pragma once

#include "fretboard/BoardRect.h"

// The board image on screen: its size for a client area and string count,
// and where it sits in the view's scrollable area. The information band
// lies the band height above the board image.
struct ScreenPlacement {
    static constexpr int BandHeight = 50;
    static constexpr int ScrollStep = 20; // page and line scroll steps

    int width = 0;  // W: a multiple of 8, so captured rows need no filler
    int height = 0; // H
    BoardPoint boardOrigin;
    int scrollWidth = 0;  // W + 20
    int scrollHeight = 0; // H + BandHeight

    static ScreenPlacement forClient(int clientWidth, int clientHeight, int stringCount);
};
