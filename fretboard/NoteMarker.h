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
    int column = 0; // a column of the document's neck
    PitchClass pitch = 0;
    std::string label;
    std::string tipText;
    Colour fill = 0;
    bool root = false; // the key's note in Scales and Chords mode: drawn with a ring
};

// The markers of the document's mode in drawing order: string by string
// from string 0, the frets from the nut, then the open string (which sounds
// at the capo when there is one). The frets a capo covers carry none. On paper Scales and Chords markers are white
// and the search modes print none. Expects a complete document with a
// current key (and a current chord in Chords mode).
std::vector<NoteMarker> noteMarkers(const FretboardDoc& doc, bool paper);
