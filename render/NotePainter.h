#pragma once

#include "fretboard/BoardLayout.h"
#include "render/PaintSurface.h"

class BoardFonts;
class FretboardDoc;
class NoteRegionList;

// Draws the fret numbers (when they are on) and the note markers of the
// document's mode at the positions of the last board drawing: a filled,
// outlined circle per marker with its label centred on one line. On screen
// each marker also appends its hit-test record, moved by the board's origin
// in the view; on paper regions is null and the search modes draw nothing.
void drawNotes(PaintSurface& surface, const FretboardDoc& doc, const BoardLayout& layout,
               const BoardFonts& fonts, NoteRegionList* regions);

// The fret numbers of the screen's board when they are on, in the small
// font and the text colour, as drawNotes draws them: for a kept board
// picture, whose surface then tells drawNotes they are there.
void drawScreenFretNumbers(PaintSurface& surface, const FretboardDoc& doc, const BoardLayout& layout,
                           const BoardFonts& fonts);

// The fret numbers 1..12 centred over the fret wires, in the painter's font.
void drawFretNumbers(PaintSurface& surface, const BoardLayout& layout);
