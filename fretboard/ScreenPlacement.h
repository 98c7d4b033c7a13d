#pragma once

#include "fretboard/BoardRect.h"
#include "fretboard/Neck.h"

// The board image on screen: its size for a client area, string count,
// zoom and frets shown, and where it sits in the view's scrollable area. The information
// band lies the band height above the board image.
struct ScreenPlacement {
    static constexpr int BandHeight = 50; // at zoom 1
    static constexpr int ScrollStep = 20; // page and line scroll steps

    int width = 0;  // W: a multiple of 8, so captured rows need no filler
    int height = 0; // H
    int bandHeight = BandHeight;
    BoardPoint boardOrigin;
    int scrollWidth = 0;  // W + 20
    int scrollHeight = 0; // H + band height

    static ScreenPlacement forClient(int clientWidth, int clientHeight, int stringCount, double zoom = 1.0,
                                     int frets = Neck::DescribedFrets);
    // The largest zoom, in whole percent within the zoom's limits, at which
    // the scrollable area fits the client area, so that no scroll bar is
    // needed; the smallest zoom when none fits.
    static double fitZoom(int clientWidth, int clientHeight, int stringCount, int frets = Neck::DescribedFrets);
};
