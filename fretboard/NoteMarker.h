#pragma once

#include "config/ColourTable.h"
#include "music/PitchClass.h"

#include <string>
#include <vector>

class FretboardDoc;

// One note marker of the current mode: where it sits, what it reads, its
// fill and the text of its hover tip.
struct NoteMarker {
    int string = 0;
    int column = 0; // 0..11 frets 1..12, 12 the open string
    PitchClass pitch = 0;
    std::string label;
    std::string tipText;
    Colour fill = 0;
};

// The markers of the document's mode in drawing order: string by string
// from string 0, columns 0 to 11, then the open string (which shares the
// twelfth fret's pitch class). On paper Scales and Chords markers are white
// and the search modes print none. Expects a complete document with a
// current key (and a current chord in Chords mode).
std::vector<NoteMarker> noteMarkers(const FretboardDoc& doc, bool paper);
