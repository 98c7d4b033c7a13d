#pragma once

#include "fretboard/BoardRect.h"

class FretboardDoc;
class NoteRegionList;

// Whether a dragged rectangle counts as a rubber band rather than a click:
// wider than 10 and higher than 10 pixels.
bool isRubberBand(const BoardRect& normalised);

// Marks the markers a rubber band meets (rectangle in scrollable-area
// coordinates). Without Ctrl the band replaces the marks of the markers;
// with Ctrl it toggles the markers it meets and leaves the others. In
// Chords mode a string whose open string ends up marked keeps no fretted
// note. The selection flag tells whether the band met any marker.
void applyRubberBand(FretboardDoc& doc, const NoteRegionList& regions, const BoardRect& rect,
                     bool ctrl);

// The rectangle with left <= right and top <= bottom.
BoardRect normalised(const BoardRect& rect);
