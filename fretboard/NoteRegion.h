#pragma once

#include "fretboard/BoardRect.h"
#include "music/PitchClass.h"

#include <string>

// The hit-test record of one note marker drawn on screen: the marker's
// circle in the view's scrollable-area coordinates and the note it shows.
struct NoteRegion {
    BoardPoint centre;
    int radius = 0;
    int serial = 0; // 1, 2, 3 ... in drawing order
    PitchClass pitchClass = 0;
    int column = 0; // a column of the document's neck (Neck)
    int string = 0;
    std::string tipText;

    // The circle inscribed in {x - r, y - r, x + r, y + r}: a pixel belongs
    // to it when the pixel's centre lies inside the circle.
    bool contains(BoardPoint pixel) const;
    // Whether any pixel of the rectangle (corners in any order) belongs to
    // the circle.
    bool intersects(const BoardRect& rect) const;
};
